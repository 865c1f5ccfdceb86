/*
 * Builds the 48-bit non-data command that sets the accessible max address, with the address as its
 * only operand.
 */
#include "morv/commands/ata/SetAccessibleMaxAddressExtended.h"

namespace morv {
namespace commands {
namespace ata {

SetAccessibleMaxAddressExtended::SetAccessibleMaxAddressExtended()
    : NonDataCommand("SetAccessibleMaxAddressExtended") {
    getMutableCurrentTaskFile().command = 0x78;
    // Feature picks the set operation within command 78h.
    getMutableCurrentTaskFile().feature = 0x01;
    getMutableFlags().extended = 1;
}

void SetAccessibleMaxAddressExtended::setLba(uint64_t address) {
    shapeLba48(address);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
