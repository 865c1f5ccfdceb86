/*
 * Builds the 48-bit DMA write with forced unit access; opcode 3Dh itself carries the FUA request,
 * so there is no separate bit to set.
 */
#include "morv/commands/ata/WriteDMAFUAExtended.h"

namespace morv {
namespace commands {
namespace ata {

WriteDMAFUAExtended::WriteDMAFUAExtended() : DMAWriteCommand("WriteDMAFUAExtended") {
    getMutableCurrentTaskFile().command = 0x3D;
    getMutableFlags().extended = 1;
}

void WriteDMAFUAExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

void WriteDMAFUAExtended::setSectorCount(uint16_t count) {
    shapeCount16T64K(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
