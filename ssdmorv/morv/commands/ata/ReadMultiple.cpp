/*
 * Prepares the PIO read 0xC4 with a 28-bit address.
 */
#include "morv/commands/ata/ReadMultiple.h"

namespace morv {
namespace commands {
namespace ata {

ReadMultiple::ReadMultiple() : PIOReadCommand("ReadMultiple") {
    getMutableCurrentTaskFile().command = 0xC4;
}

void ReadMultiple::setLba(uint32_t address) {
    shapeLba28(address);
}

// 0 asks for 256 sectors, as the 8-bit register stops at 255.
void ReadMultiple::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
