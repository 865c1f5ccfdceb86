/*
 * Builds opcode ECh as a one-block PIO read, with Count set to 1 to match transferBlocks.
 */
#include "morv/commands/ata/IdentifyDevice.h"

namespace morv {
namespace commands {
namespace ata {

IdentifyDevice::IdentifyDevice() : PIOReadCommand("IdentifyDevice") {
    getMutableCurrentTaskFile().command = 0xEC;
    getMutableCurrentTaskFile().count = 0x01;
    setTransferBlocks(1);
}

}  // namespace ata
}  // namespace commands
}  // namespace morv
