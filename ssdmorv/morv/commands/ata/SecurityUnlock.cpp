#include "morv/commands/ata/SecurityUnlock.h"

namespace morv {
namespace commands {
namespace ata {

SecurityUnlock::SecurityUnlock() : PIOWriteCommand("SecurityUnlock") {
    getMutableCurrentTaskFile().command = 0xF2;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
