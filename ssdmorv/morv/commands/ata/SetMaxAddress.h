#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET MAX ADDRESS.
class SetMaxAddress : public NonDataCommand {
public:
    SetMaxAddress();

    void setValueVolatile(bool enable);
    void setLba(uint32_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
