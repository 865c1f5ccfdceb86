#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the commands without a data phase. Leaves decide the queue (admin or I/O).
class NonDataCommand : public Command {
public:
    explicit NonDataCommand(const std::string& name);
    ~NonDataCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
