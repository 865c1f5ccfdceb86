/*
 * Builds the generic vendor read; dataIn is set here because its base is not ReadCommand.
 */
#include "morv/commands/nvme/VUReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

VUReadCommand::VUReadCommand() : VendorUniqueFields<VendorUniqueCommand>("VUReadCommand") {
    writeOpcode(getMutableNvmeCmd(), 0xC2);
    getMutableFlags().dataIn = 1;
}

VUReadCommand::~VUReadCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
