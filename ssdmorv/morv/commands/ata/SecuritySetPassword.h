#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY SET PASSWORD. The password travels in the data block, never in the command.
class SecuritySetPassword : public PIOWriteCommand {
public:
    SecuritySetPassword();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
