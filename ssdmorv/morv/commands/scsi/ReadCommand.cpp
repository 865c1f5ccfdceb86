#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

ReadCommand::ReadCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataIn = 1;
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
