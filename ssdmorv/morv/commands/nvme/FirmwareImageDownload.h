#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class FirmwareImageDownload : public WriteCommand {
public:
    FirmwareImageDownload();
    ~FirmwareImageDownload() override;

    // Dwords in this chunk of the image (not 0-based): dword 10 gets n - 1, the transfer 4n bytes.
    // 0 gives FFFFFFFFh and no data.
    void setNumberOfDwords(uint32_t value);
    // Offset of this chunk in dwords.
    void setOffset(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
