#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY DISABLE PASSWORD. The password travels in the data block, never in the command.
class SecurityDisablePassword : public PIOWriteCommand {
public:
    SecurityDisablePassword();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
