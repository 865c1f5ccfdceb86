#include "morv/commands/ata/NOP.h"

namespace morv {
namespace commands {
namespace ata {

NOP::NOP() : NonDataCommand("NOP") {
    getMutableCurrentTaskFile().command = 0x00;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
