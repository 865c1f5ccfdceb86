#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SEEK.
class Seek : public NonDataCommand {
public:
    Seek();

    void setLba(uint32_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
