#pragma once

#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// Base of the ATA commands with no data phase.
class NonDataCommand : public Command {
public:
    explicit NonDataCommand(const std::string& name);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
