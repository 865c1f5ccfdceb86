#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SANITIZE ANTIFREEZE LOCK EXT, with its signature in the LBA registers.
class SanitizeAntiFreezeLockExtended : public NonDataCommand {
public:
    SanitizeAntiFreezeLockExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
