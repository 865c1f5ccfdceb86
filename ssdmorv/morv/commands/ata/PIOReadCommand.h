#pragma once

#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// Base of the ATA commands with PIO data from the drive.
class PIOReadCommand : public Command {
public:
    explicit PIOReadCommand(const std::string& name);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
