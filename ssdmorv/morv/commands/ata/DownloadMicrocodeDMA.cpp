/*
 * Builds opcode 93h as a DMA write, with the same register layout as the PIO download under opcode
 * 92h.
 */
#include "morv/commands/ata/DownloadMicrocodeDMA.h"

namespace morv {
namespace commands {
namespace ata {

DownloadMicrocodeDMA::DownloadMicrocodeDMA() : DMAWriteCommand("DownloadMicrocodeDMA") {
    getMutableCurrentTaskFile().command = 0x93;
}

void DownloadMicrocodeDMA::setSubcommand(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

// A count of 0x0180 puts 80h in Count, 01h in LBA Low and 384 in transferBlocks.
void DownloadMicrocodeDMA::setBlockCount(uint16_t count) {
    shapeWide16T(count);
}

void DownloadMicrocodeDMA::setBufferOffset(uint16_t value) {
    TaskFile& current = getMutableCurrentTaskFile();
    shapeWide16(current, &TaskFile::lbaMid, current, &TaskFile::lbaHigh, value);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
