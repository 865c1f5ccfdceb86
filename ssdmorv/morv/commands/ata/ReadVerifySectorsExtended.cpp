/*
 * Prepares the verify command 0x42, flagged extended for its 48-bit address and 16-bit count.
 */
#include "morv/commands/ata/ReadVerifySectorsExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadVerifySectorsExtended::ReadVerifySectorsExtended()
    : NonDataCommand("ReadVerifySectorsExtended") {
    getMutableCurrentTaskFile().command = 0x42;
    getMutableFlags().extended = 1;
}

void ReadVerifySectorsExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

// This is the range to check, not a transfer size, as no data moves.
void ReadVerifySectorsExtended::setSectorCount(uint16_t count) {
    shapeCount16(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
