#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the commands that move data to the drive. Leaves decide the queue (admin or I/O).
class WriteCommand : public Command {
public:
    explicit WriteCommand(const std::string& name);
    ~WriteCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
