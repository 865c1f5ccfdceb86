#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

WriteCommand::WriteCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataOut = 1;
}

WriteCommand::~WriteCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
