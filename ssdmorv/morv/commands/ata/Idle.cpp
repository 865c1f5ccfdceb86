#include "morv/commands/ata/Idle.h"

namespace morv {
namespace commands {
namespace ata {

Idle::Idle() : NonDataCommand("Idle") {
    getMutableCurrentTaskFile().command = 0xE3;
}

void Idle::setStandbyTimer(uint8_t count) {
    shapeCount8(count);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
