/*
 * Selects feature 00h under opcode 78h, spelled out because the feature picks the operation, and
 * marks the command as 48-bit.
 */
#include "morv/commands/ata/GetNativeMaxAddressExtended.h"

namespace morv {
namespace commands {
namespace ata {

GetNativeMaxAddressExtended::GetNativeMaxAddressExtended()
    : NonDataCommand("GetNativeMaxAddressExtended") {
    getMutableCurrentTaskFile().command = 0x78;
    getMutableCurrentTaskFile().feature = 0x00;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
