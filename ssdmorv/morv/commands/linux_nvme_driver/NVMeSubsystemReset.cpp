/*
 * Fixes the ioctl request to 4E45h, which is the letter N (4Eh) as type and 45h as number.
 */
#include "morv/commands/linux_nvme_driver/NVMeSubsystemReset.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

NVMeSubsystemReset::NVMeSubsystemReset() : Command("NVMe Subsystem Reset") { setIoctlCode(0x4E45); }

NVMeSubsystemReset::~NVMeSubsystemReset() = default;

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
