#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// TRUSTED RECEIVE. The security protocol data travels in the data blocks.
class TrustedReceive : public PIOReadCommand {
public:
    TrustedReceive();

    void setSecurityProtocol(uint8_t value);
    void setSpSpecific(uint16_t value);
    // In blocks: Count and LBA Low; 0 moves nothing.
    void setTransferLength(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
