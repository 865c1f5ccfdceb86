/*
 * Builds opcode 92h as a PIO write, with block count and buffer offset each split over two current
 * registers.
 */
#include "morv/commands/ata/DownloadMicrocode.h"

namespace morv {
namespace commands {
namespace ata {

DownloadMicrocode::DownloadMicrocode() : PIOWriteCommand("DownloadMicrocode") {
    getMutableCurrentTaskFile().command = 0x92;
}

void DownloadMicrocode::setSubcommand(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void DownloadMicrocode::setBlockCount(uint16_t count) {
    shapeWide16T(count);
}

// An offset of 0x0102 puts 02h in LBA Mid and 01h in LBA High.
void DownloadMicrocode::setBufferOffset(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
