/*
 * Builds the admin command that reads a feature value. Setters fill dwords 10, 11 and 14, while
 * the size of the returned data is set apart from the entry.
 */
#include "morv/commands/nvme/GetFeatures.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

GetFeatures::GetFeatures() : ReadCommand("GetFeatures") {
    writeOpcode(getMutableNvmeCmd(), 0x0A);
    getMutableFlags().admin = 1;
}

GetFeatures::~GetFeatures() = default;

void GetFeatures::setFeatureIdentifier(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 7, 0, value);
}

void GetFeatures::setSelect(uint8_t value) { replaceBits(getMutableNvmeCmd(), 10, 10, 8, value); }

void GetFeatures::setDword11(uint32_t value) { writeDword(getMutableNvmeCmd(), 11, value); }

void GetFeatures::setUuidIndex(uint8_t value) { replaceBits(getMutableNvmeCmd(), 14, 6, 0, value); }

// This count is not 0-based: 1024 means 4096 bytes, and 0 means no data.
void GetFeatures::setTransferDwords(uint32_t value) {
    setTransferByteCount(4 * static_cast<uint64_t>(value));
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
