#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET MULTIPLE MODE: blocks per DRQ data block in Count.
class SetMultipleMode : public NonDataCommand {
public:
    SetMultipleMode();

    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
