/*
 * Prepares the sanitize command 0xB4 with feature 0x40, complete once constructed.
 */
#include "morv/commands/ata/SanitizeAntiFreezeLockExtended.h"

namespace morv {
namespace commands {
namespace ata {

SanitizeAntiFreezeLockExtended::SanitizeAntiFreezeLockExtended()
    : NonDataCommand("SanitizeAntiFreezeLockExtended") {
    getMutableCurrentTaskFile().command = 0xB4;
    getMutableCurrentTaskFile().feature = 0x40;
    // The signature is 0x416E7469, low byte first; its top byte belongs in the previous LBA Low.
    getMutableCurrentTaskFile().lbaLow = 0x69;
    getMutableCurrentTaskFile().lbaMid = 0x74;
    getMutableCurrentTaskFile().lbaHigh = 0x6E;
    getMutablePreviousTaskFile().lbaLow = 0x41;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
