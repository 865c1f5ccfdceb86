/*
 * Builds the admin command that commits a downloaded firmware image. All three parameters share
 * dword 10, and each setter replaces only its own bits.
 */
#include "morv/commands/nvme/FirmwareCommit.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

FirmwareCommit::FirmwareCommit() : NonDataCommand("FirmwareActivate") {
    writeOpcode(getMutableNvmeCmd(), 0x10);
    getMutableFlags().admin = 1;
}

FirmwareCommit::~FirmwareCommit() = default;

void FirmwareCommit::setFirmwareSlot(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 2, 0, value);
}

// Action 3 with slot 2 gives 1Ah in the low bits of dword 10.
void FirmwareCommit::setCommitAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 5, 3, value);
}

void FirmwareCommit::setBootPartitionIdentifier(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 31, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
