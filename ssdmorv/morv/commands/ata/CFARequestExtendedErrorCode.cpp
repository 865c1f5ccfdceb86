/*
 * Fixes opcode 03h in the current task file; the other registers keep the defaults of the base
 * classes.
 */
#include "morv/commands/ata/CFARequestExtendedErrorCode.h"

namespace morv {
namespace commands {
namespace ata {

CFARequestExtendedErrorCode::CFARequestExtendedErrorCode()
    : NonDataCommand("CFARequestExtendedErrorCode") {
    getMutableCurrentTaskFile().command = 0x03;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
