#include "morv/commands/ata/CheckPowerMode.h"

namespace morv {
namespace commands {
namespace ata {

CheckPowerMode::CheckPowerMode() : NonDataCommand("CheckPowerMode") {
    getMutableCurrentTaskFile().command = 0xE5;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
