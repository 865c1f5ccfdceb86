#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE DMA FUA EXT.
class WriteDMAFUAExtended : public DMAWriteCommand {
public:
    WriteDMAFUAExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
