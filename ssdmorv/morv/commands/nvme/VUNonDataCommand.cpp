/*
 * Builds the generic vendor command without data; dataNone is set here because VendorUniqueCommand
 * sets only the admin flag.
 */
#include "morv/commands/nvme/VUNonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

VUNonDataCommand::VUNonDataCommand() : VendorUniqueFields<VendorUniqueCommand>("VUNonDataCommand") {
    writeOpcode(getMutableNvmeCmd(), 0xC0);
    getMutableFlags().dataNone = 1;
}

VUNonDataCommand::~VUNonDataCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
