#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

NonDataCommand::NonDataCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataNone = 1;
    setTransferBlocks(0);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
