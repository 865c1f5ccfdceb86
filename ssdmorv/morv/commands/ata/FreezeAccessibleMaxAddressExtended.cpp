/*
 * Selects feature 02h under opcode 78h, which it shares with the native max address query, and
 * marks the command as 48-bit.
 */
#include "morv/commands/ata/FreezeAccessibleMaxAddressExtended.h"

namespace morv {
namespace commands {
namespace ata {

FreezeAccessibleMaxAddressExtended::FreezeAccessibleMaxAddressExtended()
    : NonDataCommand("FreezeAccessibleMaxAddressExtended") {
    getMutableCurrentTaskFile().command = 0x78;
    getMutableCurrentTaskFile().feature = 0x02;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
