/*
 * Builds the admin command that reads a log page. Page identifier, length and offset are spread
 * over dwords 10 to 14, and setting the length also sizes the transfer. Call setNumberOfDwords
 * before the setters for the log specific field and the retain bit.
 */
#include "morv/commands/nvme/GetLogPage.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

GetLogPage::GetLogPage() : ReadCommand("GetLogPage") {
    writeOpcode(getMutableNvmeCmd(), 0x02);
    getMutableFlags().admin = 1;
}

GetLogPage::~GetLogPage() = default;

void GetLogPage::setLogPageIdentifier(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 7, 0, value);
}

void GetLogPage::setLogSpecificField(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 11, 8, value);
}

void GetLogPage::setRetainAsynchronousEvent(uint8_t value) {
    replaceBit(getMutableNvmeCmd(), 10, 15, value == 1);
}

void GetLogPage::setNumberOfDwords(uint32_t value) {
    SubmissionEntry& entry = getMutableNvmeCmd();
    // The mask keeps just the page identifier in bits 7:0. A count of 000103FFh puts 03FFh in the
    // upper half here and 0001h in dword 11, for 10400h dwords.
    writeDword(entry, 10, (readDword(entry, 10) & 0x000000FFu) | (value & 0xFFFFu) << 16);
    replaceBits(entry, 11, 15, 0, value >> 16);
    setTransferByteCount(bytesOfZeroBasedDwords(value));
}

void GetLogPage::setLogSpecificIdentifier(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 31, 16, value);
}

void GetLogPage::setLogPageOffset(uint64_t value) {
    writeDwordPair(getMutableNvmeCmd(), 12, value);
}

void GetLogPage::setUuidIndex(uint8_t value) { replaceBits(getMutableNvmeCmd(), 14, 6, 0, value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
