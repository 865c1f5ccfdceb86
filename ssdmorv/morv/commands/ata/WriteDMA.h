#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE DMA.
class WriteDMA : public DMAWriteCommand {
public:
    WriteDMA();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
