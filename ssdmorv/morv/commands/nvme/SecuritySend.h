#pragma once

#include <cstdint>

#include "morv/commands/nvme/SecurityFields.h"
#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class SecuritySend : public SecurityFields<WriteCommand> {
public:
    SecuritySend();
    ~SecuritySend() override;

    // Length in bytes, also the transfer size.
    void setTransferLength(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
