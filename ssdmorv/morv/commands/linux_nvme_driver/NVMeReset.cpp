#include "morv/commands/linux_nvme_driver/NVMeReset.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

NVMeReset::NVMeReset() : Command("NVMe Reset") { setIoctlCode(0x4E44); }

NVMeReset::~NVMeReset() = default;

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
