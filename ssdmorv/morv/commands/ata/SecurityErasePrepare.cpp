#include "morv/commands/ata/SecurityErasePrepare.h"

namespace morv {
namespace commands {
namespace ata {

SecurityErasePrepare::SecurityErasePrepare() : NonDataCommand("SecurityErasePrepare") {
    getMutableCurrentTaskFile().command = 0xF3;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
