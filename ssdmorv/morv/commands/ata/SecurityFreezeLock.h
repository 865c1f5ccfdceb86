#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY FREEZE LOCK.
class SecurityFreezeLock : public NonDataCommand {
public:
    SecurityFreezeLock();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
