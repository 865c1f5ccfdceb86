#pragma once

#include "morv/commands/nvme/VendorSpecific.h"

namespace morv {
namespace commands {
namespace nvme {

class VUStopForceFlush : public VendorSpecific {
public:
    VUStopForceFlush();
    ~VUStopForceFlush() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
