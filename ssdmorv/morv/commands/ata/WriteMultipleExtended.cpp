/*
 * Builds the 48-bit multiple-sector PIO write, opcode 39h; as with the 28-bit form, SET MULTIPLE
 * MODE must have set the drive's block size first.
 */
#include "morv/commands/ata/WriteMultipleExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteMultipleExtended::WriteMultipleExtended() : PIOWriteCommand("WriteMultipleExtended") {
    getMutableCurrentTaskFile().command = 0x39;
    getMutableFlags().extended = 1;
}

void WriteMultipleExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteMultipleExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
