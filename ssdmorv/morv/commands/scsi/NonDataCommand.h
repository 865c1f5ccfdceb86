#pragma once

#include <string>

#include "morv/commands/scsi/Command.h"

namespace morv {
namespace commands {
namespace scsi {

// Base of the SCSI commands with no data phase.
class NonDataCommand : public Command {
public:
    explicit NonDataCommand(const std::string& name);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
