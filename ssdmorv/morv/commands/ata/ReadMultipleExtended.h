#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ MULTIPLE EXT.
class ReadMultipleExtended : public PIOReadCommand {
public:
    ReadMultipleExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
