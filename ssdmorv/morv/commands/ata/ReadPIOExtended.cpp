/*
 * Prepares the PIO read 0x24, flagged extended for its 48-bit address.
 */
#include "morv/commands/ata/ReadPIOExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadPIOExtended::ReadPIOExtended() : PIOReadCommand("ReadPIOExtended") {
    getMutableCurrentTaskFile().command = 0x24;
    getMutableFlags().extended = 1;
}

void ReadPIOExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

// 0 asks for 65536 sectors; other values stand for themselves.
void ReadPIOExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
