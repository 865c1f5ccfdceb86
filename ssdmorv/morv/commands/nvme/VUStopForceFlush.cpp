/*
 * Builds a vendor admin command from its opcode alone; the admin flag comes from
 * VendorUniqueCommand.
 */
#include "morv/commands/nvme/VUStopForceFlush.h"

namespace morv {
namespace commands {
namespace nvme {

VUStopForceFlush::VUStopForceFlush() : VendorUniqueCommand("VUStopForceFlush") {
    writeOpcode(getMutableNvmeCmd(), 0xF4);
    getMutableFlags().dataNone = 1;
}

VUStopForceFlush::~VUStopForceFlush() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
