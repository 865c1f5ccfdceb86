#include "morv/commands/scsi/SynchronizeCache16.h"

namespace morv {
namespace commands {
namespace scsi {

SynchronizeCache16::SynchronizeCache16() : ReadCommand("SynchronizeCache16") {
    createCdb(16);
    shapeByte(0, 0x91);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
