/*
 * Declares the vector read by putting the shared vector setters on top of a command that receives
 * data.
 */
#pragma once

#include "morv/commands/oc_ssd/ReadCommand.h"
#include "morv/commands/oc_ssd/VectorFields.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class VectorChunkRead : public VectorFields<ReadCommand> {
public:
    VectorChunkRead();
    ~VectorChunkRead() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
