/*
 * Prepares the ATA command 0x91; the constructor writes only the opcode, so the 28-bit address and
 * the 8-bit count must come from the setters before use.
 */
#include "morv/commands/ata/InitializeDeviceParameters.h"

namespace morv {
namespace commands {
namespace ata {

InitializeDeviceParameters::InitializeDeviceParameters()
    : PIOWriteCommand("InitializeDeviceParameters") {
    getMutableCurrentTaskFile().command = 0x91;
}

void InitializeDeviceParameters::setLba(uint32_t address) {
    shapeLba28(address);
}

void InitializeDeviceParameters::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
