/*
 * Prepares the PIO log read 0x2F, using the same register layout as the DMA form: log address in
 * LBA Low, first page in LBA Mid.
 */
#include "morv/commands/ata/ReadLogExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadLogExtended::ReadLogExtended() : PIOReadCommand("ReadLogExtended") {
    getMutableCurrentTaskFile().command = 0x2F;
    getMutableFlags().extended = 1;
}

void ReadLogExtended::setFeature(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeWide16(current, &TaskFile::feature, previous, &TaskFile::feature, value);
}

void ReadLogExtended::setPageCount(uint16_t count) {
    shapeCount16T(count);
}

// Both task files take part, the low byte in the current one: page 0x0201 gives 0x01 there and
// 0x02 in the previous LBA Mid.
void ReadLogExtended::setPageNumber(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    TaskFile& previous = getMutablePreviousTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, previous, &TaskFile::lbaMid, value);
}

void ReadLogExtended::setLogAddress(uint8_t value) {
    getMutableCurrentTaskFile().lbaLow = value;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
