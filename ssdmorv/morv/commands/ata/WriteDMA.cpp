/*
 * Builds a 28-bit DMA write with opcode CAh; inherited helpers encode address and count, where a
 * count of 0 means 256 sectors.
 */
#include "morv/commands/ata/WriteDMA.h"

namespace morv {
namespace commands {
namespace ata {

WriteDMA::WriteDMA() : DMAWriteCommand("WriteDMA") {
    getMutableCurrentTaskFile().command = 0xCA;
}

void WriteDMA::setLba(uint32_t address) {
    shapeLba28(address);
}

void WriteDMA::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
