#include "morv/commands/scsi/NonDataCommand.h"

namespace morv {
namespace commands {
namespace scsi {

NonDataCommand::NonDataCommand(const std::string& name) : Command(name) {
    getMutableFlags().dataNone = 1;
    setTransferBlocks(0);
    recordTransferBytes(0);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
