#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// CFA ERASE SECTORS.
class CFAEraseSectors : public NonDataCommand {
public:
    CFAEraseSectors();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
