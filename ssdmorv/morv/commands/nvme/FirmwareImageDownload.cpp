/*
 * Builds the admin command that sends one chunk of a firmware image, with its length in dword 10
 * and its offset in dword 11.
 */
#include "morv/commands/nvme/FirmwareImageDownload.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

FirmwareImageDownload::FirmwareImageDownload() : WriteCommand("FirmwareImageDownload") {
    writeOpcode(getMutableNvmeCmd(), 0x11);
    getMutableFlags().admin = 1;
}

FirmwareImageDownload::~FirmwareImageDownload() = default;

void FirmwareImageDownload::setNumberOfDwords(uint32_t value) {
    writeDword(getMutableNvmeCmd(), 10, value - 1);
    // A count of 1024 stores 1023 and transfers 4096 bytes; the cast keeps the product from
    // wrapping at 32 bits.
    setTransferByteCount(4 * static_cast<uint64_t>(value));
}

void FirmwareImageDownload::setOffset(uint32_t value) {
    writeDword(getMutableNvmeCmd(), 11, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
