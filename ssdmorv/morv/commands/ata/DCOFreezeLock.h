#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION FREEZE LOCK.
class DCOFreezeLock : public NonDataCommand {
public:
    DCOFreezeLock();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
