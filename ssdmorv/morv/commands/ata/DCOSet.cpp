#include "morv/commands/ata/DCOSet.h"

namespace morv {
namespace commands {
namespace ata {

DCOSet::DCOSet() : PIOWriteCommand("DCOSet") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC3;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
