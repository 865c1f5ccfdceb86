/*
 * Stores opcode 92h; the inbound direction comes from ReadCommand, and the block count is left to
 * the setter in VectorFields.
 */
#include "morv/commands/oc_ssd/VectorChunkRead.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

VectorChunkRead::VectorChunkRead() : VectorFields<ReadCommand>("VectorChunkRead") {
    nvme::writeOpcode(getMutableNvmeCmd(), 0x92);
}

VectorChunkRead::~VectorChunkRead() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
