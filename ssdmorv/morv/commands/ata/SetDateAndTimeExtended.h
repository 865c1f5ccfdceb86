#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET DATE & TIME EXT: the time stamp travels in the LBA registers.
class SetDateAndTimeExtended : public NonDataCommand {
public:
    SetDateAndTimeExtended();

    // Fills the six LBA registers; the command addresses no block, so lba stays.
    void setTimestamp(uint64_t timestamp);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
