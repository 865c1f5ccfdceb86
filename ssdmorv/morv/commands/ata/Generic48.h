#pragma once

#include <cstdint>

#include "morv/commands/ata/Command.h"

namespace morv {
namespace commands {
namespace ata {

// A 48-bit command whose every register the caller sets; direction and
// protocol flags go through getMutableFlags.
class Generic48 : public Command {
public:
    Generic48();

    void setFeature(uint8_t value);
    void setSectorCount(uint8_t count);
    void setLbaLow(uint8_t value);
    void setLbaMid(uint8_t value);
    void setLbaHigh(uint8_t value);
    void setDevice(uint8_t value);
    void setCommand(uint8_t value);
    // Task-file byte 7.
    void setUnused(uint8_t value);
    void setPreviousFeature(uint8_t value);
    // Also bits 15:8 of transferBlocks; setSectorCount replaces the whole
    // count, so call it first.
    void setPreviousSectorCount(uint8_t count);
    void setPreviousLbaLow(uint8_t value);
    void setPreviousLbaMid(uint8_t value);
    void setPreviousLbaHigh(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
