#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY ERASE UNIT. The password travels in the data block, never in the command.
class SecurityEraseUnit : public PIOWriteCommand {
public:
    SecurityEraseUnit();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
