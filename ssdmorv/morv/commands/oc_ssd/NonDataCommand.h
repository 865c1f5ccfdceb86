#pragma once

#include <string>

#include "morv/commands/oc_ssd/Command.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class NonDataCommand : public Command {
public:
    explicit NonDataCommand(const std::string& name);
    ~NonDataCommand() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
