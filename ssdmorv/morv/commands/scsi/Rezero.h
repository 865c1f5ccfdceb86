#pragma once

#include "morv/commands/scsi/NonDataCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// REZERO UNIT.
class Rezero : public NonDataCommand {
public:
    Rezero();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
