/*
 * Builds a reservation command with a fixed 16-byte payload. The setters patch separate bits of
 * dword 10, so they may run in any order.
 */
#include "morv/commands/nvme/ReservationRegister.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ReservationRegister::ReservationRegister() : WriteCommand("ReservationRegister") {
    writeOpcode(getMutableNvmeCmd(), 0x0D);
    setTransferBytes(16);
}

ReservationRegister::~ReservationRegister() = default;

void ReservationRegister::setRegistrationAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 2, 0, value);
}

void ReservationRegister::setIgnoreExistingKey(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 3, value);
}

void ReservationRegister::setChangePersistThroughPowerLoss(uint8_t value) {
    // The field is the top two bits: 2 gives 0x80000000, with the action and key bits below
    // preserved.
    replaceBits(getMutableNvmeCmd(), 10, 31, 30, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
