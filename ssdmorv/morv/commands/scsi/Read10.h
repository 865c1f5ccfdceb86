/*
 * Declares the 10-byte READ, whose field widths show in the setters' parameter types.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ (10).
class Read10 : public ReadCommand {
public:
    Read10();

    void setRdProtect(uint8_t value);
    void setDpo(bool enable);
    void setFua(bool enable);
    void setFuaNv(bool enable);
    // A 32-bit address reaches 2 TiB with 512-byte blocks; Read16 takes 64 bits.
    void setLba(uint32_t address);
    void setGroupNumber(uint8_t value);
    void setTransferLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
