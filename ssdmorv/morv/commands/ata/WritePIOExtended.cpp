/*
 * Builds the 48-bit PIO write, opcode 34h; the extended flag goes with the opcode because the
 * wider address and count need both task files.
 */
#include "morv/commands/ata/WritePIOExtended.h"

namespace morv {
namespace commands {
namespace ata {

WritePIOExtended::WritePIOExtended() : PIOWriteCommand("WritePIOExtended") {
    getMutableCurrentTaskFile().command = 0x34;
    getMutableFlags().extended = 1;
}

void WritePIOExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WritePIOExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
