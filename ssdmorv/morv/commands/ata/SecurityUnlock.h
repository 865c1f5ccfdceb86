#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY UNLOCK. The password travels in the data block, never in the command.
class SecurityUnlock : public PIOWriteCommand {
public:
    SecurityUnlock();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
