#pragma once

#include "morv/commands/scsi/NonDataCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// TEST UNIT READY.
class TestUnit : public NonDataCommand {
public:
    TestUnit();
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
