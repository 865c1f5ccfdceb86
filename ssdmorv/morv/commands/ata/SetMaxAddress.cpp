/*
 * Builds the 28-bit command that limits the drive's highest address.
 */
#include "morv/commands/ata/SetMaxAddress.h"

namespace morv {
namespace commands {
namespace ata {

SetMaxAddress::SetMaxAddress() : NonDataCommand("SetMaxAddress") {
    getMutableCurrentTaskFile().command = 0xF9;
}

void SetMaxAddress::setValueVolatile(bool enable) {
    // Count carries no block count here: bit 0 set to 1 keeps the new maximum over a power cycle.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 0, enable);
}

void SetMaxAddress::setLba(uint32_t address) {
    shapeLba28(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
