#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ SECTOR(S) EXT.
class ReadPIOExtended : public PIOReadCommand {
public:
    ReadPIOExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
