#pragma once

#include <string>

#include "morv/commands/scsi/Command.h"

namespace morv {
namespace commands {
namespace scsi {

// Base of the SCSI commands with data to the drive.
class WriteCommand : public Command {
public:
    explicit WriteCommand(const std::string& name);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
