/*
 * Prepares the SMART command 0xB0 with feature 0xD9, complete once constructed.
 */
#include "morv/commands/ata/SMARTDisableOperations.h"

namespace morv {
namespace commands {
namespace ata {

SMARTDisableOperations::SMARTDisableOperations() : NonDataCommand("SMARTDisableOperations") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD9;
    // SMART commands need this fixed signature in LBA Mid and High.
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
