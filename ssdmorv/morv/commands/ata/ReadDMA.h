#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ DMA.
class ReadDMA : public DMAReadCommand {
public:
    ReadDMA();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
