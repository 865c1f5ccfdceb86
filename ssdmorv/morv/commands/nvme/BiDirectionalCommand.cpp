/*
 * Marks the command through dataBi alone; the constructor does not set dataIn or dataOut as well.
 */
#include "morv/commands/nvme/BiDirectionalCommand.h"

namespace morv {
namespace commands {
namespace nvme {

BiDirectionalCommand::BiDirectionalCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataBi = 1;
}

BiDirectionalCommand::~BiDirectionalCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
