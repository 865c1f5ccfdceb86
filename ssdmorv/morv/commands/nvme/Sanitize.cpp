/*
 * Builds an admin command without data. Everything except the overwrite pattern is packed into
 * dword 10, where the setters keep one another's bits, so call order is free.
 */
#include "morv/commands/nvme/Sanitize.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

Sanitize::Sanitize() : NonDataCommand("Sanitize") {
    writeOpcode(getMutableNvmeCmd(), 0x84);
    getMutableFlags().admin = 1;
}

Sanitize::~Sanitize() = default;

void Sanitize::setSanitizeAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 2, 0, value);
}

void Sanitize::setAllowUnrestrictedSanitizeExit(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 3, value);
}

void Sanitize::setOverwritePassCount(uint8_t value) {
    // Four bits hold the count: 3 becomes 0x30 in the dword, and 16 is stored as 0.
    replaceBits(getMutableNvmeCmd(), 10, 7, 4, value);
}

void Sanitize::setOverwriteInvertPatternBetweenPasses(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 8, value);
}

void Sanitize::setNoDeallocateAfterSanitize(bool value) {
    replaceBit(getMutableNvmeCmd(), 10, 9, value);
}

// The pattern fills dword 11 whole, so no masking is needed.
void Sanitize::setOverwritePattern(uint32_t value) { writeDword(getMutableNvmeCmd(), 11, value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
