#include "morv/commands/ata/DCOFreezeLock.h"

namespace morv {
namespace commands {
namespace ata {

DCOFreezeLock::DCOFreezeLock() : NonDataCommand("DCOFreezeLock") {
    getMutableCurrentTaskFile().command = 0xB1;
    getMutableCurrentTaskFile().feature = 0xC1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
