#pragma once

#include "morv/commands/nvme/VendorUniqueCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class VUStartForceFlush : public VendorUniqueCommand {
public:
    VUStartForceFlush();
    ~VUStartForceFlush() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
