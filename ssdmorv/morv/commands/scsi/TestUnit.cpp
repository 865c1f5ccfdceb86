#include "morv/commands/scsi/TestUnit.h"

namespace morv {
namespace commands {
namespace scsi {

TestUnit::TestUnit() : NonDataCommand("TestUnit") {
    createCdb(6);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
