/*
 * Stores opcode 91h; the outbound direction comes from WriteCommand, and the block count is left
 * to the setter in VectorFields.
 */
#include "morv/commands/oc_ssd/VectorChunkWrite.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

VectorChunkWrite::VectorChunkWrite() : VectorFields<WriteCommand>("VectorChunkWrite") {
    nvme::writeOpcode(getMutableNvmeCmd(), 0x91);
}

VectorChunkWrite::~VectorChunkWrite() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
