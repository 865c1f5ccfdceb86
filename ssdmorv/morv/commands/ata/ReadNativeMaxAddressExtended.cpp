/*
 * Prepares the no-data command 0x27, which takes no parameters and is flagged extended for the
 * 48-bit register set.
 */
#include "morv/commands/ata/ReadNativeMaxAddressExtended.h"

namespace morv {
namespace commands {
namespace ata {

ReadNativeMaxAddressExtended::ReadNativeMaxAddressExtended()
    : NonDataCommand("ReadNativeMaxAddressExtended") {
    getMutableCurrentTaskFile().command = 0x27;
    getMutableFlags().extended = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
