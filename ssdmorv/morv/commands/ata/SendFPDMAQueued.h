#pragma once

#include <cstdint>

#include "morv/commands/ata/DMAWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SEND FPDMA QUEUED (native command queuing).
class SendFPDMAQueued : public DMAWriteCommand {
public:
    SendFPDMAQueued();

    // Previous Count bits 4:0.
    void setSubcommand(uint8_t value);
    // Previous Count bits 7:6.
    void setPriority(uint8_t value);
    // Count bits 7:3.
    void setTag(uint8_t value);
    // Queued commands keep the sector count in Feature; 0 means 65536.
    void setSectorCount(uint16_t count);
    // Bit 0 of task-file byte 7, which becomes the last byte of
    // an ATA PASS-THROUGH CDB.
    void setUnusedBit0(bool enable);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
