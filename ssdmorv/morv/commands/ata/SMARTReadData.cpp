/*
 * Prepares the SMART read 0xB0 with feature 0xD0.
 */
#include "morv/commands/ata/SMARTReadData.h"

namespace morv {
namespace commands {
namespace ata {

SMARTReadData::SMARTReadData() : PIOReadCommand("SMARTReadData") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD0;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
    // The reply is a fixed single block, so there is no count setter.
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
