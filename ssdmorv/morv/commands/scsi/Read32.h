/*
 * Declares the 32-byte READ, whose extra setters supply the tags that protection information is
 * checked against.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ (32): the variable-length CDB, service action 0009h.
class Read32 : public ReadCommand {
public:
    Read32();

    void setControl(uint8_t value);
    void setGroupNumber(uint8_t value);
    void setRdProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setFuaNv(bool enable);
    void setLba(uint64_t address);
    void setExpectedInitialLogicalBlockReferenceTag(uint32_t value);
    void setExpectedLogicalBlockApplicationTag(uint16_t value);
    // Bits set to 1 choose which application tag bits are compared; a mask of 0 compares none.
    void setLogicalBlockApplicationTagMask(uint16_t value);
    void setTransferLength(uint32_t length);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
