/*
 * Prepares the SMART command 0xB0 with feature 0xD8, complete once constructed.
 */
#include "morv/commands/ata/SMARTEnableOperations.h"

namespace morv {
namespace commands {
namespace ata {

SMARTEnableOperations::SMARTEnableOperations() : NonDataCommand("SMARTEnableOperations") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD8;
    // The drive expects this key in LBA Mid and High for SMART commands.
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
