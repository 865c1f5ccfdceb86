/*
 * Builds the ATA non-data command with opcode C0h; the constructor sets the opcode, and the
 * setters add a 28-bit address and an eight-bit count.
 */
#include "morv/commands/ata/CFAEraseSectors.h"

namespace morv {
namespace commands {
namespace ata {

CFAEraseSectors::CFAEraseSectors() : NonDataCommand("CFAEraseSectors") {
    getMutableCurrentTaskFile().command = 0xC0;
}

void CFAEraseSectors::setLba(uint32_t address) {
    shapeLba28(address);
}

void CFAEraseSectors::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
