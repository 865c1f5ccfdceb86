#pragma once

#include "morv/commands/nvme/VendorUniqueCommand.h"
#include "morv/commands/nvme/VendorUniqueFields.h"

namespace morv {
namespace commands {
namespace nvme {

// Generic vendor-unique command without data, told apart by its sub-command code. Its dword count
// sizes the transfer all the same; it stays a non-data command.
class VUNonDataCommand : public VendorUniqueFields<VendorUniqueCommand> {
public:
    VUNonDataCommand();
    ~VUNonDataCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
