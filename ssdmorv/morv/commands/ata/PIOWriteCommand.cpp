#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

PIOWriteCommand::PIOWriteCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataOut = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
