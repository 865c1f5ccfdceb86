#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// COMPARE AND WRITE.
class CompareAndWrite : public WriteCommand {
public:
    CompareAndWrite();

    void setFua(bool enable);
    void setFuaNv(bool enable);
    void setLba(uint64_t address);
    // transferBlocks becomes the count itself, not the compare and write
    // blocks together.
    void setNumberOfLogicalBlocks(uint8_t length);
    void setGroupNumber(uint8_t value);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
