#include "morv/commands/oc_ssd/WriteCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

WriteCommand::WriteCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataOut = 1;
}

WriteCommand::~WriteCommand() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
