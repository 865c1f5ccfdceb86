#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// IDLE: enter the idle state and set the standby timer.
class Idle : public NonDataCommand {
public:
    Idle();

    void setStandbyTimer(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
