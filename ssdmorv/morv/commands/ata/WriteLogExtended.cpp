/*
 * Builds the PIO form of the log write, opcode 3Fh, reusing the LBA registers for the log address
 * and page number.
 */
#include "morv/commands/ata/WriteLogExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteLogExtended::WriteLogExtended() : PIOWriteCommand("WriteLogExtended") {
    getMutableCurrentTaskFile().command = 0x3F;
    getMutableFlags().extended = 1;
}

void WriteLogExtended::setPageCount(uint16_t count) {
    shapeCount16T(count);
}

void WriteLogExtended::setPageNumber(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    // The current lbaMid takes the low byte and the previous one the high byte, so page 0102h is
    // stored as 02h and 01h.
    shapeWide16(current, &TaskFile::lbaMid, previous, &TaskFile::lbaMid, value);
}

void WriteLogExtended::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
