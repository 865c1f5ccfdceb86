#pragma once

#include "morv/commands/nvme/VendorUniqueCommand.h"
#include "morv/commands/nvme/VendorUniqueFields.h"

namespace morv {
namespace commands {
namespace nvme {

// Generic vendor-unique read, told apart by its sub-command code.
class VUReadCommand : public VendorUniqueFields<VendorUniqueCommand> {
public:
    VUReadCommand();
    ~VUReadCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
