/*
 * Builds the 48-bit multiple-sector PIO write with forced unit access, which opcode CEh implies;
 * SET MULTIPLE MODE still has to come before it on the drive.
 */
#include "morv/commands/ata/WriteMultipleFUAExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteMultipleFUAExtended::WriteMultipleFUAExtended() : PIOWriteCommand("WriteMultipleFUAExtended") {
    getMutableCurrentTaskFile().command = 0xCE;
    getMutableFlags().extended = 1;
}

void WriteMultipleFUAExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteMultipleFUAExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
