#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

NonDataCommand::NonDataCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataNone = 1;
}

NonDataCommand::~NonDataCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
