#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ CAPACITY (10): 8 bytes of capacity data.
class ReadCapacity10 : public ReadCommand {
public:
    ReadCapacity10();

    void setLba(uint32_t address);
    void setPmi(bool enable);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
