#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE (6).
class Write6 : public WriteCommand {
public:
    Write6();

    void setLba(uint32_t address);
    // A count of 0 leaves transferBlocks at 0.
    void setTransferLength(uint8_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
