#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

ReadCommand::ReadCommand(const std::string& name) : Command(name) { getMutableFlags().dataIn = 1; }

ReadCommand::~ReadCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
