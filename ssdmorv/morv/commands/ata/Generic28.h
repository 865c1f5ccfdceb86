#pragma once

#include <cstdint>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// A 28-bit command whose every register the caller sets; direction and
// protocol flags go through getMutableFlags.
class Generic28 : public Command {
public:
    Generic28();

    void setFeature(uint8_t value);
    void setSectorCount(uint8_t count);
    void setLbaLow(uint8_t value);
    void setLbaMid(uint8_t value);
    void setLbaHigh(uint8_t value);
    void setDevice(uint8_t value);
    void setCommand(uint8_t value);
    // Task-file byte 7.
    void setUnused(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
