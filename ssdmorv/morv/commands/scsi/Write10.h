/*
 * Declares the ten-byte write, whose setters fill one CDB field apiece after the constructor has
 * set size and opcode.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE (10).
class Write10 : public WriteCommand {
public:
    Write10();

    void setWrProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setFuaNv(bool enable);
    void setLba(uint32_t address);
    void setGroupNumber(uint8_t value);
    // Counts blocks, at most 65535; longer writes need Write12 or Write16.
    void setTransferLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
