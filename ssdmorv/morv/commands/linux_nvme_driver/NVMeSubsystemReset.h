#pragma once

#include "morv/commands/linux_nvme_driver/Command.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

// NVM subsystem reset (NVME_IOCTL_SUBSYS_RESET).
class NVMeSubsystemReset : public Command {
public:
    NVMeSubsystemReset();
    ~NVMeSubsystemReset() override;
};

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
