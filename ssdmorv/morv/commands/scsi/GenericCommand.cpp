#include "morv/commands/scsi/GenericCommand.h"

namespace morv {
namespace commands {
namespace scsi {

GenericCommand::GenericCommand() : Command("GenericCommand") {}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
