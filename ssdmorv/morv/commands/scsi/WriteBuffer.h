#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// WRITE BUFFER: one chunk of a firmware image, among other uses.
class WriteBuffer : public WriteCommand {
public:
    WriteBuffer();

    void setMode(uint8_t value);
    void setBufferId(uint8_t value);
    void setBufferOffset(uint32_t value);
    // The CDB holds 24 bits; the data phase keeps the whole value.
    void setParameterListLength(uint32_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
