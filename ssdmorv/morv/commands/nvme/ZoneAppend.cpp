/*
 * Builds a zoned write with opcode 55h that names its zone instead of a target block.
 */
#include "morv/commands/nvme/ZoneAppend.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ZoneAppend::ZoneAppend()
    : ProtectionFields<LogicalBlockCountField<WriteCommand, true>>("ZoneAppend") {
    writeOpcode(getMutableNvmeCmd(), 0x55);
}

ZoneAppend::~ZoneAppend() = default;

// The 64-bit address takes up dwords 10 and 11.
void ZoneAppend::setZoneStartingLba(uint64_t value) {
    writeDwordPair(getMutableNvmeCmd(), 10, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
