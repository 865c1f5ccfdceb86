#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class GetLogPage : public ReadCommand {
public:
    GetLogPage();
    ~GetLogPage() override;

    void setLogPageIdentifier(uint8_t value);
    void setLogSpecificField(uint8_t value);
    // Sets the bit only for the argument 1; any other value clears it.
    void setRetainAsynchronousEvent(uint8_t value);
    // 0-based dword count n, split over dword 10 bits 31:16 and dword 11 bits 15:0; the transfer
    // is n + 1 dwords. It rewrites all of dword 10 but the log page identifier: the log specific
    // field and the retain bit become 0, so set them after the count.
    void setNumberOfDwords(uint32_t value);
    void setLogSpecificIdentifier(uint16_t value);
    // Byte offset into the log page.
    void setLogPageOffset(uint64_t value);
    void setUuidIndex(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
