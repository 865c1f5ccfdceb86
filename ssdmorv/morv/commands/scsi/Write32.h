/*
 * Declares the longest write form, which adds the expected protection-information tags to the
 * fields of Write16.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE (32): the variable-length CDB, service action 000Bh.
class Write32 : public WriteCommand {
public:
    Write32();

    void setControl(uint8_t value);
    void setGroupNumber(uint8_t value);
    void setWrProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setFuaNv(bool enable);
    void setLba(uint64_t address);
    void setExpectedInitialLogicalBlockReferenceTag(uint32_t value);
    void setExpectedLogicalBlockApplicationTag(uint16_t value);
    // The mask selects which bits of the application tag are checked: a bit at 0 leaves the
    // matching tag bit unchecked.
    void setLogicalBlockApplicationTagMask(uint16_t value);
    void setTransferLength(uint32_t length);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
