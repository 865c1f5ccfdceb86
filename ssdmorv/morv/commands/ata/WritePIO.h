#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE SECTOR(S).
class WritePIO : public PIOWriteCommand {
public:
    WritePIO();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
