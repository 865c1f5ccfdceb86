/*
 * Builds the DMA form of the log write, opcode 57h, which addresses a log and a page within it
 * instead of an LBA.
 */
#include "morv/commands/ata/WriteLogDMAExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteLogDMAExtended::WriteLogDMAExtended() : DMAWriteCommand("WriteLogDMAExtended") {
    getMutableCurrentTaskFile().command = 0x57;
    getMutableFlags().extended = 1;
}

void WriteLogDMAExtended::setPageCount(uint16_t count) {
    shapeCount16T(count);
}

void WriteLogDMAExtended::setPageNumber(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    // The page number straddles both task files: page 0123h puts 23h in the current lbaMid and 01h
    // in the previous one.
    shapeWide16(current, &TaskFile::lbaMid, previous, &TaskFile::lbaMid, value);
}

void WriteLogDMAExtended::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
