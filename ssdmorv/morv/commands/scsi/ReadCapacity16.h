#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ CAPACITY (16). The data phase is sized for 32 bytes, but the CDB asks
// for nothing until setAllocationLength writes its length.
class ReadCapacity16 : public ReadCommand {
public:
    ReadCapacity16();

    void setLba(uint64_t address);
    void setAllocationLength(uint32_t length);
    void setPmi(bool enable);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
