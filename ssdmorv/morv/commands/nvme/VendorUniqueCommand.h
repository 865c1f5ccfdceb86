#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the vendor-unique admin commands. It sets no data direction: each
// leaf sets its own.
class VendorUniqueCommand : public Command {
public:
    VendorUniqueCommand();
    explicit VendorUniqueCommand(const std::string& name);
    ~VendorUniqueCommand() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
