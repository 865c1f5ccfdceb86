#include "morv/commands/oc_ssd/ReadCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

ReadCommand::ReadCommand(const std::string& name) : Command(name) { getMutableFlags().dataIn = 1; }

ReadCommand::~ReadCommand() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
