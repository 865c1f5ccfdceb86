#pragma once

#include "morv/commands/oc_ssd/NonDataCommand.h"
#include "morv/commands/oc_ssd/VectorFields.h"

namespace morv {
namespace commands {
namespace oc_ssd {

// Copies the chunks of the address list to those of the destination list.
class VectorChunkCopy : public VectorFields<NonDataCommand> {
public:
    VectorChunkCopy();
    ~VectorChunkCopy() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
