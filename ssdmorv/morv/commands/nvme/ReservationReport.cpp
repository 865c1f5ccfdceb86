/*
 * Builds a read-category command whose transfer size follows from the dword count written into its
 * entry.
 */
#include "morv/commands/nvme/ReservationReport.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

ReservationReport::ReservationReport() : ReadCommand("ReservationReport") {
    writeOpcode(getMutableNvmeCmd(), 0x0E);
}

ReservationReport::~ReservationReport() = default;

void ReservationReport::setNumberOfDwords(uint32_t value) {
    writeDword(getMutableNvmeCmd(), 10, value);
    // Entry and transfer take the same count so that they agree: 0 means one dword, 4 bytes.
    setTransferByteCount(bytesOfZeroBasedDwords(value));
}

void ReservationReport::setExtendedDataStructure(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
