#include "morv/commands/scsi/SynchronizeCache10.h"

namespace morv {
namespace commands {
namespace scsi {

SynchronizeCache10::SynchronizeCache10() : ReadCommand("SynchronizeCache10") {
    createCdb(10);
    shapeByte(0, 0x35);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
