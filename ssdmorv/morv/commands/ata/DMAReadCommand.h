#pragma once

#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// Base of the ATA commands with DMA data from the drive.
class DMAReadCommand : public Command {
public:
    explicit DMAReadCommand(const std::string& name);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
