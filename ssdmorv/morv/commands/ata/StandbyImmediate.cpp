#include "morv/commands/ata/StandbyImmediate.h"

namespace morv {
namespace commands {
namespace ata {

StandbyImmediate::StandbyImmediate() : NonDataCommand("StandbyImmediate") {
    getMutableCurrentTaskFile().command = 0xE0;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
