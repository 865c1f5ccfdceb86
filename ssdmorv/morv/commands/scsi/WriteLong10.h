#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE LONG (10).
class WriteLong10 : public WriteCommand {
public:
    WriteLong10();

    void setLba(uint32_t address);
    void setByteTransferLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
