/*
 * Prepares the PIO read 0x29, flagged extended because address and count also use the previous
 * task file.
 */
#include "morv/commands/ata/ReadMultipleExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadMultipleExtended::ReadMultipleExtended() : PIOReadCommand("ReadMultipleExtended") {
    getMutableCurrentTaskFile().command = 0x29;
    getMutableFlags().extended = 1;
}

void ReadMultipleExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

// 0 asks for 65536 sectors, not for an empty transfer.
void ReadMultipleExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
