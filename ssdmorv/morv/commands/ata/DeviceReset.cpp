#include "morv/commands/ata/DeviceReset.h"

namespace morv {
namespace commands {
namespace ata {

DeviceReset::DeviceReset() : NonDataCommand("DeviceReset") {
    getMutableCurrentTaskFile().command = 0x08;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
