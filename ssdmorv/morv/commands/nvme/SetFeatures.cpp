/*
 * Builds an admin command that writes a feature value. Dwords 11 to 15 are passed through raw, and
 * the size of any data is set separately from the entry.
 */
#include "morv/commands/nvme/SetFeatures.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

SetFeatures::SetFeatures() : WriteCommand("SetFeatures") {
    writeOpcode(getMutableNvmeCmd(), 0x09);
    getMutableFlags().admin = 1;
}

SetFeatures::~SetFeatures() = default;

void SetFeatures::setFeatureIdentifier(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 7, 0, value);
}

void SetFeatures::setSave(bool value) { replaceBit(getMutableNvmeCmd(), 10, 31, value); }

void SetFeatures::setDword11(uint32_t value) { writeDword(getMutableNvmeCmd(), 11, value); }

void SetFeatures::setDword12(uint32_t value) { writeDword(getMutableNvmeCmd(), 12, value); }

void SetFeatures::setDword13(uint32_t value) { writeDword(getMutableNvmeCmd(), 13, value); }

void SetFeatures::setDword14(uint32_t value) { writeDword(getMutableNvmeCmd(), 14, value); }

void SetFeatures::setDword15(uint32_t value) { writeDword(getMutableNvmeCmd(), 15, value); }

// Shares dword 14 with setDword14, which overwrites all 32 bits, so call this one afterwards or
// the index is lost.
void SetFeatures::setUuidIndex(uint8_t value) { replaceBits(getMutableNvmeCmd(), 14, 6, 0, value); }

void SetFeatures::setTransferDwords(uint32_t value) {
    // Widened before multiplying: 0x40000000 dwords make 0x100000000 bytes, where a 32-bit product
    // would wrap to 0.
    setTransferByteCount(4 * static_cast<uint64_t>(value));
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
