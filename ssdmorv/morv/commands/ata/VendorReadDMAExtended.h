#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// Vendor read DMA extended (82h).
class VendorReadDMAExtended : public DMAReadCommand {
public:
    VendorReadDMAExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
