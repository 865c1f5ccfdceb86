/*
 * Prepares the sanitize command 0xB4 with feature 0x20, complete once constructed.
 */
#include "morv/commands/ata/SanitizeFreezeLockExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeFreezeLockExtended::SanitizeFreezeLockExtended()
    : NonDataCommand("SanitizeFreezeLockExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    getMutableCurrentTaskFile().feature = 0x20;
    // The signature is 0x46724C6B, low byte first; its top byte belongs in the previous LBA Low.
    getMutableCurrentTaskFile().lbaLow = 0x6B;
    getMutableCurrentTaskFile().lbaMid = 0x4C;
    getMutableCurrentTaskFile().lbaHigh = 0x72;
    getMutablePreviousTaskFile().lbaLow = 0x46;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
