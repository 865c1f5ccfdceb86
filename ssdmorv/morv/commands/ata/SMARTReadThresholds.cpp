/*
 * Prepares the SMART read 0xB0 with feature 0xD1.
 */
#include "morv/commands/ata/SMARTReadThresholds.h"

namespace morv {
namespace commands {
namespace ata {

SMARTReadThresholds::SMARTReadThresholds() : PIOReadCommand("SMARTReadThresholds") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD1;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
    // The size is fixed at one block, so callers have no count to set.
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
