#pragma once

#include "morv/commands/nvme/VendorSpecific.h"

namespace morv {
namespace commands {
namespace nvme {

class VUStartForceFlush : public VendorSpecific {
public:
    VUStartForceFlush();
    ~VUStartForceFlush() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
