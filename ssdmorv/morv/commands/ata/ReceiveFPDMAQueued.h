#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// RECEIVE FPDMA QUEUED (native command queuing).
class ReceiveFPDMAQueued : public DMAReadCommand {
public:
    ReceiveFPDMAQueued();

    // Previous Count bits 4:0.
    void setSubcommand(uint8_t value);
    // Previous Count bits 7:6.
    void setPriority(uint8_t value);
    // Count bits 7:3.
    void setTag(uint8_t value);
    // Queued commands keep the sector count in Feature; 0 means 65536.
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
