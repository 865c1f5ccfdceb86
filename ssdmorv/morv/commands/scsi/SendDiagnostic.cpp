#include "morv/commands/scsi/SendDiagnostic.h"

namespace morv {
namespace commands {
namespace scsi {

SendDiagnostic::SendDiagnostic() : NonDataCommand("SendDiagnostic") {
    createCdb(6);
    shapeByte(0, 0x1D);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
