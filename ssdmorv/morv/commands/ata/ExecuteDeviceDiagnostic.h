#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// EXECUTE DEVICE DIAGNOSTIC.
class ExecuteDeviceDiagnostic : public NonDataCommand {
public:
    ExecuteDeviceDiagnostic();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
