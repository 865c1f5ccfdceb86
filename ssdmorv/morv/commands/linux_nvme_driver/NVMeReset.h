#pragma once

#include "morv/commands/linux_nvme_driver/Command.h"

namespace morv {
namespace commands {
namespace linux_nvme_driver {

// Controller reset (NVME_IOCTL_RESET).
class NVMeReset : public Command {
public:
    NVMeReset();
    ~NVMeReset() override;
};

}  // namespace linux_nvme_driver
}  // namespace commands
}  // namespace morv
