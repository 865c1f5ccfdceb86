#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the commands that move data both ways. Leaves decide the queue (admin or I/O).
class BiDirectionalCommand : public Command {
public:
    explicit BiDirectionalCommand(const std::string& name);
    ~BiDirectionalCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
