#pragma once

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION IDENTIFY DMA.
class DCOIdentifyDMA : public DMAReadCommand {
public:
    DCOIdentifyDMA();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
