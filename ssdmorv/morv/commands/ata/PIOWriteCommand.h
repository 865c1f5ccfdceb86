#pragma once

#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// Base of the ATA commands with PIO data to the drive.
class PIOWriteCommand : public Command {
public:
    explicit PIOWriteCommand(const std::string& name);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
