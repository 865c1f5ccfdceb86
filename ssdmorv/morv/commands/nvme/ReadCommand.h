#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the commands that move data from the drive. Leaves decide the queue (admin or I/O).
class ReadCommand : public Command {
public:
    explicit ReadCommand(const std::string& name);
    ~ReadCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
