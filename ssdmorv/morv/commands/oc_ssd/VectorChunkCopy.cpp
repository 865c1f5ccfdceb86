/*
 * Stores opcode 93h on a command without a data phase: both address lists travel in the command
 * object, not as data.
 */
#include "morv/commands/oc_ssd/VectorChunkCopy.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

VectorChunkCopy::VectorChunkCopy() : VectorFields<NonDataCommand>("VectorChunkCopy") {
    nvme::writeOpcode(getMutableNvmeCmd(), 0x93);
}

VectorChunkCopy::~VectorChunkCopy() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
