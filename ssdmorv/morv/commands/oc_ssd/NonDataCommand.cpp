#include "morv/commands/oc_ssd/NonDataCommand.h"

namespace morv {
namespace commands {
namespace oc_ssd {

NonDataCommand::NonDataCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataNone = 1;
}

NonDataCommand::~NonDataCommand() = default;

}  // namespace oc_ssd
}  // namespace commands
}  // namespace morv
