/*
 * Builds a reservation command whose payload is fixed at 8 bytes. The setters patch disjoint bits
 * of dword 10 and can be called in any order.
 */
#include "morv/commands/nvme/ReservationRelease.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ReservationRelease::ReservationRelease() : WriteCommand("ReservationRelease") {
    writeOpcode(getMutableNvmeCmd(), 0x15);
    setTransferBytes(8);
}

ReservationRelease::~ReservationRelease() = default;

void ReservationRelease::setReleaseAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 2, 0, value);
}

void ReservationRelease::setIgnoreExistingKey(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 3, value);
}

void ReservationRelease::setReservationType(uint8_t value) {
    // Type 1 lands as 0x100, clear of the action in bits 2:0.
    replaceBits(getMutableNvmeCmd(), 10, 15, 8, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
