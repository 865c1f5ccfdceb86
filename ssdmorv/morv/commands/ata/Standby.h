#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// STANDBY: enter the standby state and set the standby timer.
class Standby : public NonDataCommand {
public:
    Standby();

    void setStandbyTimer(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
