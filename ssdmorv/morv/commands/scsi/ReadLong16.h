/*
 * Declares the 16-byte READ LONG, ready with its service action once constructed.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// READ LONG (16).
class ReadLong16 : public ReadCommand {
public:
    ReadLong16();

    void setServiceAction(uint8_t value);
    void setLba(uint64_t address);
    // Counts bytes, not logical blocks, up to 65535.
    void setByteTransferLength(uint16_t length);
    void setCorrct(bool enable);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
