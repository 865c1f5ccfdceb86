/*
 * Prepares the sanitize command 0xB4 with feature 0x12, signature included, so only the failure
 * mode is left to the caller.
 */
#include "morv/commands/ata/SanitizeBlockEraseExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeBlockEraseExtended::SanitizeBlockEraseExtended()
    : NonDataCommand("SanitizeBlockEraseExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    getMutableCurrentTaskFile().feature = 0x12;
    // Together these four bytes form 0x426B4572, with bits 31:24 in the previous LBA Low.
    getMutableCurrentTaskFile().lbaLow = 0x72;
    getMutableCurrentTaskFile().lbaMid = 0x45;
    getMutableCurrentTaskFile().lbaHigh = 0x6B;
    getMutablePreviousTaskFile().lbaLow = 0x42;
    getMutableFlags().extended = 1;
}

// Drives bit 4 of Count.
void SanitizeBlockEraseExtended::setFailureMode(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 4, enable);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
