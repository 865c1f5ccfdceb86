#pragma once

#include <string>

#include "morv/commands/nvme/Command.h"

namespace morv {
namespace commands {
namespace nvme {

// Base of the vendor-unique admin commands. It sets no data direction: each
// leaf sets its own.
class VendorSpecific : public Command {
public:
    VendorSpecific();
    explicit VendorSpecific(const std::string& name);
    ~VendorSpecific() override;
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
