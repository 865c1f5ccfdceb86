#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ DMA EXT.
class ReadDMAExtended : public DMAReadCommand {
public:
    ReadDMAExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
