#pragma once

#include <string>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// Base of the ATA commands with DMA data to the drive.
class DMAWriteCommand : public Command {
public:
    explicit DMAWriteCommand(const std::string& name);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
