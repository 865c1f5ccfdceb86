/*
 * Prepares the sanitize command 0xB4 with feature 0x11, signature included; the failure mode is
 * the one option a caller can set.
 */
#include "morv/commands/ata/SanitizeCryptoScrambleExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeCryptoScrambleExtended::SanitizeCryptoScrambleExtended()
    : NonDataCommand("SanitizeCryptoScrambleExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    getMutableCurrentTaskFile().feature = 0x11;
    // Together these four bytes form 0x43727970, with bits 31:24 in the previous LBA Low.
    getMutableCurrentTaskFile().lbaLow = 0x70;
    getMutableCurrentTaskFile().lbaMid = 0x79;
    getMutableCurrentTaskFile().lbaHigh = 0x72;
    getMutablePreviousTaskFile().lbaLow = 0x43;
    getMutableFlags().extended = 1;
}

// Drives bit 4 of Count.
void SanitizeCryptoScrambleExtended::setFailureMode(bool enable) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 4, enable);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
