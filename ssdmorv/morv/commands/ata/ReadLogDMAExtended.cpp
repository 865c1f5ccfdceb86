/*
 * Prepares the DMA log read 0x47, with the log address in LBA Low and the page number in LBA Mid,
 * so no plain LBA setter is offered.
 */
#include "morv/commands/ata/ReadLogDMAExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadLogDMAExtended::ReadLogDMAExtended() : DMAReadCommand("ReadLogDMAExtended") {
    getMutableCurrentTaskFile().command = 0x47;
    getMutableFlags().extended = 1;
}

void ReadLogDMAExtended::setFeature(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeWide16(current, &TaskFile::feature, previous, &TaskFile::feature, value);
}

void ReadLogDMAExtended::setPageCount(uint16_t count) {
    shapeCount16T(count);
}

// The number is split over both task files: page 0x0123 puts 0x23 in the current LBA Mid and 0x01
// in the previous one.
void ReadLogDMAExtended::setPageNumber(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, previous, &TaskFile::lbaMid, value);
}

void ReadLogDMAExtended::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
