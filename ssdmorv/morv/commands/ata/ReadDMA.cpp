/*
 * Prepares the DMA read 0xC8 with a 28-bit address.
 */
#include "morv/commands/ata/ReadDMA.h"

namespace morv {
namespace commands {
namespace ata {

ReadDMA::ReadDMA() : DMAReadCommand("ReadDMA") {
    getMutableCurrentTaskFile().command = 0xC8;
}

void ReadDMA::setLba(uint32_t address) {
    shapeLba28(address);
}

// 0 asks for 256 sectors, a number the 8-bit register cannot hold.
void ReadDMA::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
