/*
 * Builds the admin command that formats namespaces. Every parameter is a bit field of dword 10, so
 * the setters can be called in any order, and fields not set keep their earlier values.
 */
#include "morv/commands/nvme/FormatNVM.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

FormatNVM::FormatNVM() : NonDataCommand("FormatNVM") {
    writeOpcode(getMutableNvmeCmd(), 0x80);
    getMutableFlags().admin = 1;
}

FormatNVM::~FormatNVM() = default;

void FormatNVM::setLbaFormat(uint8_t value) { replaceBits(getMutableNvmeCmd(), 10, 3, 0, value); }

void FormatNVM::setMetadataSettings(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 4, 4, value);
}

void FormatNVM::setProtectionInformation(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 7, 5, value);
}

void FormatNVM::setProtectionInformationLocation(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 8, 8, value);
}

void FormatNVM::setSecureEraseSettings(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 11, 9, value);
}

// The format index is split: index 18 needs 2 in setLbaFormat and 1 here, which gives dword 10 =
// 00001002h.
void FormatNVM::setLbaFormatUpper(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 13, 12, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
