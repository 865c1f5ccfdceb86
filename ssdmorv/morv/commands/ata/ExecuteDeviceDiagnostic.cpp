#include "morv/commands/ata/ExecuteDeviceDiagnostic.h"

namespace morv {
namespace commands {
namespace ata {

ExecuteDeviceDiagnostic::ExecuteDeviceDiagnostic() : NonDataCommand("ExecuteDeviceDiagnostic") {
    getMutableCurrentTaskFile().command = 0x90;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
