#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"
#include "morv/commands/nvme/SecurityFields.h"

namespace morv {
namespace commands {
namespace nvme {

class SecurityReceive : public SecurityFields<ReadCommand> {
public:
    SecurityReceive();
    ~SecurityReceive() override;

    // Length in bytes, also the transfer size.
    void setAllocationLength(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
