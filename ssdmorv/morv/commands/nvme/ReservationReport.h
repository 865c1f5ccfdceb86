#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class ReservationReport : public ReadCommand {
public:
    ReservationReport();
    ~ReservationReport() override;

    // 0-based dword count n; the transfer is n + 1 dwords.
    void setNumberOfDwords(uint32_t value);
    void setExtendedDataStructure(bool value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
