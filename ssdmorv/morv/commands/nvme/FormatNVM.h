#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class FormatNVM : public NonDataCommand {
public:
    FormatNVM();
    ~FormatNVM() override;

    void setLbaFormat(uint8_t value);
    void setMetadataSettings(uint8_t value);
    void setProtectionInformation(uint8_t value);
    void setProtectionInformationLocation(uint8_t value);
    void setSecureEraseSettings(uint8_t value);
    // Upper two bits of the LBA format index.
    void setLbaFormatUpper(uint8_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
