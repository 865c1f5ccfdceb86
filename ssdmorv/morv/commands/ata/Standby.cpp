#include "morv/commands/ata/Standby.h"

namespace morv {
namespace commands {
namespace ata {

Standby::Standby() : NonDataCommand("Standby") {
    getMutableCurrentTaskFile().command = 0xE2;
}

void Standby::setStandbyTimer(uint8_t count) {
    shapeCount8(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
