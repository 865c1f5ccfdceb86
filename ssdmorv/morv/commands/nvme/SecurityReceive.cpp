/*
 * Builds the admin command that reads security protocol data; SecurityFields supplies the dword 10
 * setters and keeps dword 11 equal to the transfer size.
 */
#include "morv/commands/nvme/SecurityReceive.h"

namespace morv {
namespace commands {
namespace nvme {

SecurityReceive::SecurityReceive() : SecurityFields<ReadCommand>("SecurityReceive") {
    writeOpcode(getMutableNvmeCmd(), 0x82);
    getMutableFlags().admin = 1;
}

SecurityReceive::~SecurityReceive() = default;

void SecurityReceive::setAllocationLength(uint32_t value) { setLengthInBytes(value); }

}  // namespace nvme
}  // namespace commands
}  // namespace morv
