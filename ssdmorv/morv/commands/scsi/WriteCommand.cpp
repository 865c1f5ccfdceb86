#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

WriteCommand::WriteCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataOut = 1;
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
