#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ BUFFER.
class ReadBuffer : public ReadCommand {
public:
    ReadBuffer();

    void setMode(uint8_t value);
    void setBufferId(uint8_t value);
    void setBufferOffset(uint32_t value);
    // The CDB holds 24 bits; the data phase keeps the whole value.
    void setAllocationLength(uint32_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
