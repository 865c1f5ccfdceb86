#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SANITIZE FREEZE LOCK EXT, with its signature in the LBA registers.
class SanitizeFreezeLockExtended : public NonDataCommand {
public:
    SanitizeFreezeLockExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
