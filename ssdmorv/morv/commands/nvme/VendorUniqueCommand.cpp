/*
 * Marks vendor-unique commands as admin; the unnamed constructor delegates to the named one, so
 * the flag is set in one place.
 */
#include "morv/commands/nvme/VendorUniqueCommand.h"

namespace morv {
namespace commands {
namespace nvme {

VendorUniqueCommand::VendorUniqueCommand() : VendorUniqueCommand("VendorUniqueCommand") {}

VendorUniqueCommand::VendorUniqueCommand(const std::string& name) : Command(name) {
    getMutableFlags().admin = 1;
}

VendorUniqueCommand::~VendorUniqueCommand() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
