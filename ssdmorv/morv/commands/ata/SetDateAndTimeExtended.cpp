/*
 * Builds a 48-bit non-data command whose only operand is a time stamp.
 */
#include "morv/commands/ata/SetDateAndTimeExtended.h"

namespace morv {
namespace commands {
namespace ata {

SetDateAndTimeExtended::SetDateAndTimeExtended() : NonDataCommand("SetDateAndTimeExtended") {
    getMutableCurrentTaskFile().command = 0x77;
    getMutableFlags().extended = 1;
}

void SetDateAndTimeExtended::setTimestamp(uint64_t timestamp) {
    // Six registers hold 48 bits, so the time stamp must stay below 2^48.
    shapeLba48Registers(timestamp);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
