#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART READ LOG.
class SMARTReadLog : public PIOReadCommand {
public:
    SMARTReadLog();

    void setSectorCount(uint8_t count);
    void setLogAddress(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
