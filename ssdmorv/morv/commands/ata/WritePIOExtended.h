#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE SECTOR(S) EXT.
class WritePIOExtended : public PIOWriteCommand {
public:
    WritePIOExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
