/*
 * Common base for vendor commands that differ in their opcode. A derived constructor sets the
 * command byte; the caller then fills the registers and must pick a direction, since none is
 * preset.
 */
#include "morv/commands/ata/VendorUniqueExternalCommand.h"

namespace morv {
namespace commands {
namespace ata {

VendorUniqueExternalCommand::VendorUniqueExternalCommand(const std::string& name)
    : Command(name) {
    getMutableCurrentTaskFile().device = 0x00;
    getMutableFlags().clearPriorStickyAbort = 1;
}

void VendorUniqueExternalCommand::setLba(uint32_t address) {
    shapeLba28(address);
}

void VendorUniqueExternalCommand::setFeature(uint8_t value) {
    getMutableCurrentTaskFile().feature = value;
}

void VendorUniqueExternalCommand::setSectorCount(uint8_t count) {
    shapeCount8T(count);
}

void VendorUniqueExternalCommand::setDirectionIn() {
    setDirection(true, false, false);
}

void VendorUniqueExternalCommand::setDirectionOut() {
    setDirection(false, true, false);
}

void VendorUniqueExternalCommand::setDirectionNone() {
    setDirection(false, false, true);
}

// Writes all three flags on each call, so a later choice replaces an earlier one: in followed by
// out leaves dataIn 0 and dataOut 1.
void VendorUniqueExternalCommand::setDirection(bool in, bool out, bool none) {
    Flags& flags = getMutableFlags();
    flags.dataIn = in ? 1 : 0;
    flags.dataOut = out ? 1 : 0;
    flags.dataNone = none ? 1 : 0;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
