#include "morv/commands/scsi/Rezero.h"

namespace morv {
namespace commands {
namespace scsi {

Rezero::Rezero() : NonDataCommand("Rezero") {
    createCdb(6);
    shapeByte(0, 0x01);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
