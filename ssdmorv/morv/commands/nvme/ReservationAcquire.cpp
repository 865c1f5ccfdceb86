/*
 * Builds a reservation command with a fixed 16-byte payload. The constructor sets opcode and size,
 * and the setters patch separate fields of dword 10, so their order does not matter.
 */
#include "morv/commands/nvme/ReservationAcquire.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ReservationAcquire::ReservationAcquire() : WriteCommand("ReservationAcquire") {
    writeOpcode(getMutableNvmeCmd(), 0x11);
    setTransferBytes(16);
}

ReservationAcquire::~ReservationAcquire() = default;

void ReservationAcquire::setAcquireAction(uint8_t value) {
    // Only three bits are kept: 9 is stored as 1.
    replaceBits(getMutableNvmeCmd(), 10, 2, 0, value);
}

void ReservationAcquire::setIgnoreExistingKey(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 3, value);
}

void ReservationAcquire::setReservationType(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 15, 8, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
