/*
 * Prepares the SMART log read 0xB0 with feature 0xD5; both the sector count and the log address
 * come from the caller.
 */
#include "morv/commands/ata/SMARTReadLog.h"

namespace morv {
namespace commands {
namespace ata {

SMARTReadLog::SMARTReadLog() : PIOReadCommand("SMARTReadLog") {
    getMutableCurrentTaskFile().command = 0xB0;
    getMutableCurrentTaskFile().feature = 0xD5;
    getMutableCurrentTaskFile().lbaMid = 0x4F;
    getMutableCurrentTaskFile().lbaHigh = 0xC2;
}

void SMARTReadLog::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

// LBA Low is free for this; Mid and High hold the signature.
void SMARTReadLog::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
