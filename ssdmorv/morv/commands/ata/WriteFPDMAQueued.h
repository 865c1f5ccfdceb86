#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE FPDMA QUEUED (native command queuing).
class WriteFPDMAQueued : public DMAWriteCommand {
public:
    WriteFPDMAQueued();

    // Device bit 7.
    void setForceUnitAccess(bool enable);
    void setLba(uint64_t address);
    // Queued commands keep the sector count in Feature; 0 means 65536.
    void setSectorCount(uint16_t count);
    // Previous Count bits 7:6.
    void setPriority(uint8_t value);
    // Count bits 7:3.
    void setTag(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
