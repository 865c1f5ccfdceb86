#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

PIOReadCommand::PIOReadCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataIn = 1;
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
