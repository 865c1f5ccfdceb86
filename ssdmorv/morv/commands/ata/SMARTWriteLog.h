#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART WRITE LOG.
class SMARTWriteLog : public PIOWriteCommand {
public:
    SMARTWriteLog();

    void setSectorCount(uint8_t count);
    void setLogAddress(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
