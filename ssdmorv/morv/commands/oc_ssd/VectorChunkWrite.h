/*
 * Declares the vector write by putting the shared vector setters on top of a command that sends
 * data.
 */
#pragma once

#include "morv/commands/oc_ssd/VectorFields.h"
#include "morv/commands/oc_ssd/WriteCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class VectorChunkWrite : public VectorFields<WriteCommand> {
public:
    VectorChunkWrite();
    ~VectorChunkWrite() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
