#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// Vendor data set management (84h).
class VendorDataSetManagement : public DMAWriteCommand {
public:
    VendorDataSetManagement();

    void setTrim(bool enable);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
