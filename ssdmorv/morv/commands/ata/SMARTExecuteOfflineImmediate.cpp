/*
 * Prepares the SMART command 0xB0 with feature 0xD4; the caller still has to choose the routine.
 */
#include "morv/commands/ata/SMARTExecuteOfflineImmediate.h"

namespace morv {
namespace commands {
namespace ata {

SMARTExecuteOfflineImmediate::SMARTExecuteOfflineImmediate()
    : NonDataCommand("SMARTExecuteOfflineImmediate") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD4;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

// Writes LBA Low only, so the SMART signature in Mid and High stays.
void SMARTExecuteOfflineImmediate::setSubcommand(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
