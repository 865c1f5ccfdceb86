/*
 * Gives vendor commands their admin flag; the default constructor delegates, so both ways of
 * construction set it.
 */
#include "morv/commands/nvme/VendorSpecific.h"

namespace morv {
namespace commands {
namespace nvme {

VendorSpecific::VendorSpecific() : VendorSpecific("VendorSpecific") {}

VendorSpecific::VendorSpecific(const std::string& name) : Command(name) {
    getMutableFlags().admin = 1;
}

VendorSpecific::~VendorSpecific() = default;

}  // namespace nvme
}  // namespace commands
}  // namespace morv
