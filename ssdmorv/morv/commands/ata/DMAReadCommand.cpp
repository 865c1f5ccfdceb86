#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

DMAReadCommand::DMAReadCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataIn = 1;
    getMutableFlags().dma = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
