/*
 * Builds the admin command that asks for the status of a range of logical blocks. The start
 * address takes dwords 10 and 11, the dword limit takes dword 12, and length and action share
 * dword 13.
 */
#include "morv/commands/nvme/GetLBAStatus.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

GetLBAStatus::GetLBAStatus() : ReadCommand("GetLBAStatus") {
    writeOpcode(getMutableNvmeCmd(), 0x86);
    getMutableFlags().admin = 1;
}

GetLBAStatus::~GetLBAStatus() = default;

void GetLBAStatus::setStartingLba(uint64_t value) {
    writeDwordPair(getMutableNvmeCmd(), 10, value);
}

void GetLBAStatus::setMaximumNumberOfDwords(uint32_t value) {
    writeDword(getMutableNvmeCmd(), 12, value);
    // The count is 0-based, so 1023 gives 4 * 1023 + 4 = 4096 bytes.
    setTransferByteCount(static_cast<uint32_t>(4 * value + 4));
}

void GetLBAStatus::setRangeLength(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 13, 15, 0, value);
}

void GetLBAStatus::setActionType(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 13, 31, 24, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
