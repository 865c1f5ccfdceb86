#pragma once

#include <string>

#include "morv/commands/scsi/Command.h"

namespace morv {
namespace commands {
namespace scsi {

// Base of the SCSI commands with data from the drive.
class ReadCommand : public Command {
public:
    explicit ReadCommand(const std::string& name);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
