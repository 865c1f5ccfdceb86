#include "morv/commands/scsi/RequestSense.h"

namespace morv {
namespace commands {
namespace scsi {

RequestSense::RequestSense() : ReadCommand("RequestSense") {
    createCdb(6);
    shapeByte(0, 0x03);
    shapeByte(4, 0xFF);
    setTransferBlocks(1);
}

}  // namespace scsi
}  // namespace commands
}  // namespace morv
