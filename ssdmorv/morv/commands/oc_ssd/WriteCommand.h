#pragma once

#include <string>

#include "morv/commands/oc_ssd/Command.h"

namespace morv {
namespace commands {
namespace oc_ssd {

class WriteCommand : public Command {
public:
    explicit WriteCommand(const std::string& name);
    ~WriteCommand() override;
};

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
