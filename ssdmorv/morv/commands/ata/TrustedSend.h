#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// TRUSTED SEND. The security protocol data travels in the data blocks.
class TrustedSend : public PIOWriteCommand {
public:
    TrustedSend();

    void setSecurityProtocol(uint8_t value);
    void setSpSpecific(uint16_t value);
    // In blocks: Count and LBA Low; 0 moves nothing.
    void setTransferLength(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
