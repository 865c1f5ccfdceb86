#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE ATOMIC (16). Its group number has six bits.
class WriteAtomic16 : public WriteCommand {
public:
    WriteAtomic16();

    void setWrProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setLba(uint64_t address);
    void setBoundarySize(uint16_t value);
    void setTransferLength(uint16_t length);
    void setGroupNumber(uint8_t value);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
