#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class DatasetManagement : public WriteCommand {
public:
    DatasetManagement();
    ~DatasetManagement() override;

    // 0-based number of 16-byte ranges, stored alone in dword 10; also sizes the transfer.
    void setNumberOfRanges(uint8_t value);
    void setAttributeIntegralDatasetForRead(bool value);
    void setAttributeIntegralDatasetForWrite(bool value);
    void setAttributeDeallocate(bool value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
