/*
 * Builds a vendor admin command that is complete once constructed: an opcode, no data and no
 * setters.
 */
#include "morv/commands/nvme/VUStartForceFlush.h"

namespace morv {
namespace commands {
namespace nvme {

VUStartForceFlush::VUStartForceFlush() : VendorUniqueCommand("VUStartForceFlush") {
    writeOpcode(getMutableNvmeCmd(), 0xF3);
    getMutableFlags().dataNone = 1;
}

VUStartForceFlush::~VUStartForceFlush() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
