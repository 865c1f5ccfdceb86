#pragma once

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION SET: the overlay travels in the data block.
class DCOSet : public PIOWriteCommand {
public:
    DCOSet();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
