/*
 * The 48-bit counterpart of SetMaxAddress, with command 37h, the extended flag and a wider
 * address.
 */
#include "morv/commands/ata/SetMaxAddressExtended.h"

namespace morv {
namespace commands {
namespace ata {

SetMaxAddressExtended::SetMaxAddressExtended() : NonDataCommand("SetMaxAddressExtended") {
    getMutableCurrentTaskFile().command = 0x37;
    getMutableFlags().extended = 1;
}

void SetMaxAddressExtended::setValueVolatile(bool enable) {
    // As in the 28-bit command, Count bit 0 is an option and not a length; 1 keeps the maximum
    // over a power cycle.
    TaskFile& current = getMutableCurrentTaskFile();
    shapeBit(current, &TaskFile::count, 0, enable);
}

void SetMaxAddressExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
