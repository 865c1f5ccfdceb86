/*
 * Prepares the SMART log write 0xB0 with feature 0xD6; sector count and log address must be set by
 * the caller.
 */
#include "morv/commands/ata/SMARTWriteLog.h"

namespace morv {
namespace commands {
namespace ata {

SMARTWriteLog::SMARTWriteLog() : PIOWriteCommand("SMARTWriteLog") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD6;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

void SMARTWriteLog::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

// Touches LBA Low alone, keeping the signature in Mid and High.
void SMARTWriteLog::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
