#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ (6).
class Read6 : public ReadCommand {
public:
    Read6();

    void setLba(uint32_t address);
    // A count of 0 leaves transferBlocks at 0.
    void setTransferLength(uint8_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
