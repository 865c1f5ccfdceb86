#include "morv/commands/ata/SecuritySetPassword.h"

namespace morv {
namespace commands {
namespace ata {

SecuritySetPassword::SecuritySetPassword() : PIOWriteCommand("SecuritySetPassword") {
    getMutableCurrentTaskFile().command = 0xF1;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
