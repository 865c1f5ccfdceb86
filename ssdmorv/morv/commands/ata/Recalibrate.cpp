#include "morv/commands/ata/Recalibrate.h"

namespace morv {
namespace commands {
namespace ata {

Recalibrate::Recalibrate() : NonDataCommand("Recalibrate") {
    getMutableCurrentTaskFile().command = 0x10;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
