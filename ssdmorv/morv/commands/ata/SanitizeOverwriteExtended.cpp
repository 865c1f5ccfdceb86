/*
 * Prepares the sanitize command 0xB4 with feature 0x14, sharing the LBA between a signature and
 * the overwrite pattern, and Count between the pass count and two option bits.
 */
#include "morv/commands/ata/SanitizeOverwriteExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeOverwriteExtended::SanitizeOverwriteExtended()
    : NonDataCommand("SanitizeOverwriteExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    getMutableCurrentTaskFile().feature = 0x14;
    // The signature sits in LBA bits 47:32 here, since the pattern needs bits 31:0.
    getMutablePreviousTaskFile().lbaMid = 0x57;
    getMutablePreviousTaskFile().lbaHigh = 0x4F;
    getMutableFlags().extended = 1;
}

void SanitizeOverwriteExtended::setFailureMode(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 4, enable);
}

// Pattern 0x12345678 gives LBA Low 0x78, Mid 0x56, High 0x34 and previous Low 0x12.
void SanitizeOverwriteExtended::setPattern(uint32_t pattern) {
    TaskFile& current = getMutableCurrentTaskFile();
    current.lbaLow = static_cast<uint8_t>(pattern);
    current.lbaMid = static_cast<uint8_t>(pattern >> 8);
    current.lbaHigh = static_cast<uint8_t>(pattern >> 16);
    getMutablePreviousTaskFile().lbaLow = static_cast<uint8_t>(pattern >> 24);
}

void SanitizeOverwriteExtended::setInvertPattern(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 7, enable);
}

// Uses bits 3:0 of Count, below failure mode at bit 4 and inversion at bit 7.
void SanitizeOverwriteExtended::setPassCount(uint8_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeField(current, &TaskFile::count, 0, 4, value);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
