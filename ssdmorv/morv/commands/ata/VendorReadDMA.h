#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// Vendor read DMA (83h).
class VendorReadDMA : public DMAReadCommand {
public:
    VendorReadDMA();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
