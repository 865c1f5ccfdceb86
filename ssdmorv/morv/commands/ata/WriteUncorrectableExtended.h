#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// WRITE UNCORRECTABLE EXT.
class WriteUncorrectableExtended : public NonDataCommand {
public:
    WriteUncorrectableExtended();

    void setFeature(uint16_t value);
    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
