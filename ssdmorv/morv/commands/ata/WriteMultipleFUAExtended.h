#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE MULTIPLE FUA EXT.
class WriteMultipleFUAExtended : public PIOWriteCommand {
public:
    WriteMultipleFUAExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
