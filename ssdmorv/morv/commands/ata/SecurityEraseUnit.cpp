#include "morv/commands/ata/SecurityEraseUnit.h"

namespace morv {
namespace commands {
namespace ata {

SecurityEraseUnit::SecurityEraseUnit() : PIOWriteCommand("SecurityEraseUnit") {
    getMutableCurrentTaskFile().command = 0xF4;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
