#pragma once

#include "morv/commands/scsi/NonDataCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// SEND DIAGNOSTIC.
class SendDiagnostic : public NonDataCommand {
public:
    SendDiagnostic();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
