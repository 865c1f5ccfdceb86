/*
 * Builds the Dataset Management command, which sends a list of ranges to the drive. The range
 * count goes in dword 10 and sizes the transfer, while the attribute bits share dword 11.
 */
#include "morv/commands/nvme/DatasetManagement.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

DatasetManagement::DatasetManagement() : WriteCommand("DatasetManagement") {
    writeOpcode(getMutableNvmeCmd(), 0x09);
}

DatasetManagement::~DatasetManagement() = default;

void DatasetManagement::setNumberOfRanges(uint8_t value) {
    writeDword(getMutableNvmeCmd(), 10, value);
    // The count is 0-based: 0 means one range and 16 bytes, 255 means 256 ranges and 4096 bytes.
    setTransferByteCount(16 * (static_cast<uint64_t>(value) + 1));
}

void DatasetManagement::setAttributeIntegralDatasetForRead(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 0, value);
}

void DatasetManagement::setAttributeIntegralDatasetForWrite(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 1, value);
}

void DatasetManagement::setAttributeDeallocate(bool value) {
    replaceBit(getMutableNvmeCmd(), 11, 2, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
