/*
 * Declares the 16-byte READ, the shorter of the two reads here that take a 64-bit LBA.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ (16).
class Read16 : public ReadCommand {
public:
    Read16();

    void setRdProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setFuaNv(bool enable);
    void setLba(uint64_t address);
    // Counts logical blocks, not bytes; the CDB field is 32 bits wide.
    void setTransferLength(uint32_t length);
    void setGroupNumber(uint8_t value);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
