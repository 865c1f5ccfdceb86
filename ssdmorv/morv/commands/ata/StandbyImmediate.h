#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// STANDBY IMMEDIATE: enter the standby state now.
class StandbyImmediate : public NonDataCommand {
public:
    StandbyImmediate();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
