#pragma once

#include "morv/commands/scsi/Command.h"

namespace morv {
namespace commands {
namespace scsi {

// A SCSI command whose CDB, direction and size the caller sets through the
// writable views of the base.
class GenericCommand : public Command {
public:
    GenericCommand();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
