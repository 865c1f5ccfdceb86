#pragma once

#include "morv/commands/nvme/VendorUniqueCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class VUStopForceFlush : public VendorUniqueCommand {
public:
    VUStopForceFlush();
    ~VUStopForceFlush() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
