#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ LONG (10).
class ReadLong10 : public ReadCommand {
public:
    ReadLong10();

    void setCorrct(bool enable);
    void setLba(uint32_t address);
    void setByteTransferLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
