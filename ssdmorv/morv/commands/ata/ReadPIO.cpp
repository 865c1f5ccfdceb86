/*
 * Prepares the PIO read 0x20 with a 28-bit address.
 */
#include "morv/commands/ata/ReadPIO.h"

namespace morv {
namespace commands {
namespace ata {

ReadPIO::ReadPIO() : PIOReadCommand("ReadPIO") {
    getMutableCurrentTaskFile().command = 0x20;
}

void ReadPIO::setLba(uint32_t address) {
    shapeLba28(address);
}

// 0 asks for 256 sectors; 1 to 255 stand for themselves.
void ReadPIO::setSectorCount(uint8_t count) {
    shapeCount8T256(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
