#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

DMAWriteCommand::DMAWriteCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataOut = 1;
    getMutableFlags().dma = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
