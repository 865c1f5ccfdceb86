/*
 * Prepares the verify command 0x40 with a 28-bit address.
 */
#include "morv/commands/ata/ReadVerifySectors.h"

namespace morv {
namespace commands {
namespace ata {

ReadVerifySectors::ReadVerifySectors() : NonDataCommand("ReadVerifySectors") {
    getMutableCurrentTaskFile().command = 0x40;
}

void ReadVerifySectors::setLba(uint32_t address) {
    shapeLba28(address);
}

// Counts sectors for the drive to check; none of them cross to the host.
void ReadVerifySectors::setSectorCount(uint8_t count) {
    shapeCount8(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
