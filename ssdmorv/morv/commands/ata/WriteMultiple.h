#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE MULTIPLE.
class WriteMultiple : public PIOWriteCommand {
public:
    WriteMultiple();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
