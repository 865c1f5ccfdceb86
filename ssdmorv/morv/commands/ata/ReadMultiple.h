#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ MULTIPLE.
class ReadMultiple : public PIOReadCommand {
public:
    ReadMultiple();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
