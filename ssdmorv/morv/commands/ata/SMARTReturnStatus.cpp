/*
 * Prepares the SMART command 0xB0 with feature 0xDA.
 */
#include "morv/commands/ata/SMARTReturnStatus.h"

namespace morv {
namespace commands {
namespace ata {

SMARTReturnStatus::SMARTReturnStatus() : NonDataCommand("SMARTReturnStatus") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xDA;
    // This signature goes out in the same registers that later carry the verdict.
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
