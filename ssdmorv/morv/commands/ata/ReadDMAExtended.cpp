/*
 * Prepares the DMA read 0x25, flagged extended for its 48-bit address.
 */
#include "morv/commands/ata/ReadDMAExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadDMAExtended::ReadDMAExtended() : DMAReadCommand("ReadDMAExtended") {
    getMutableCurrentTaskFile().command = 0x25;
    getMutableFlags().extended = 1;
}

void ReadDMAExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

// 0 asks for 65536 sectors, one more than 16 bits can hold.
void ReadDMAExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
