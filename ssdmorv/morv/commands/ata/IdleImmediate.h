#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// IDLE IMMEDIATE: enter the idle state now.
class IdleImmediate : public NonDataCommand {
public:
    IdleImmediate();

    void setFeature(uint8_t value);
    void setCount(uint8_t count);
    void setLba(uint32_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
