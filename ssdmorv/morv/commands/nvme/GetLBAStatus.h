#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class GetLBAStatus : public ReadCommand {
public:
    GetLBAStatus();
    ~GetLBAStatus() override;

    void setStartingLba(uint64_t value);
    // 0-based dword count n; the transfer is 4n + 4 bytes, taken in 32 bits.
    void setMaximumNumberOfDwords(uint32_t value);
    void setRangeLength(uint16_t value);
    void setActionType(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
