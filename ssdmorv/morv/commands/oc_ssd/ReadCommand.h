#pragma once

#include <string>

#include "morv/commands/oc_ssd/Command.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class ReadCommand : public Command {
public:
    explicit ReadCommand(const std::string& name);
    ~ReadCommand() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
