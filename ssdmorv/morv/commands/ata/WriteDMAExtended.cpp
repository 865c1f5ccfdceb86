/*
 * Builds the 48-bit DMA write, opcode 35h, and sets the extended flag because address and count
 * spill over into the previous task file.
 */
#include "morv/commands/ata/WriteDMAExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteDMAExtended::WriteDMAExtended() : DMAWriteCommand("WriteDMAExtended") {
    getMutableCurrentTaskFile().command = 0x35;
    getMutableFlags().extended = 1;
}

void WriteDMAExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteDMAExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
