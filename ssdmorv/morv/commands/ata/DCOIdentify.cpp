/*
 * Combines opcode B1h with feature C2h, which selects the operation, and a data phase of one
 * block.
 */
#include "morv/commands/ata/DCOIdentify.h"

namespace morv {
namespace commands {
namespace ata {

DCOIdentify::DCOIdentify() : PIOReadCommand("DCOIdentify") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC2;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
