#include "morv/commands/ata/SecurityFreezeLock.h"

namespace morv {
namespace commands {
namespace ata {

SecurityFreezeLock::SecurityFreezeLock() : NonDataCommand("SecurityFreezeLock") {
    getMutableCurrentTaskFile().command = 0xF5;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
