#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE ATOMIC (32): the variable-length CDB, service action 000Fh. Its group
// number has six bits.
class WriteAtomic32 : public WriteCommand {
public:
    WriteAtomic32();

    void setControl(uint8_t value);
    void setBoundarySize(uint16_t value);
    void setGroupNumber(uint8_t value);
    void setWrProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setLba(uint64_t address);
    void setExpectedInitialLogicalBlockReferenceTag(uint32_t value);
    void setExpectedLogicalBlockApplicationTag(uint16_t value);
    void setLogicalBlockApplicationTagMask(uint16_t value);
    void setTransferLength(uint32_t length);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
