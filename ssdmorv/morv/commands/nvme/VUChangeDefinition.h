#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class VUChangeDefinition : public WriteCommand {
public:
    VUChangeDefinition();
    ~VUChangeDefinition() override;

    // Only bits 23:0 are kept; bits 31:24 of dword 12 become 0.
    void setDefinition(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
