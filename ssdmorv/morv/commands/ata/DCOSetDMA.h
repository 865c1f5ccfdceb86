#pragma once

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION SET DMA: the overlay travels in the data block.
class DCOSetDMA : public DMAWriteCommand {
public:
    DCOSetDMA();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
