/*
 * Stores opcode 90h on a plain non-data command; without VectorFields, its address count comes
 * from setLbaList alone.
 */
#include "morv/commands/oc_ssd/VectorChunkReset.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace oc_ssd {

VectorChunkReset::VectorChunkReset() : NonDataCommand("VectorChunkReset") {
    nvme::writeOpcode(getMutableNvmeCmd(), 0x90);
}

VectorChunkReset::~VectorChunkReset() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
