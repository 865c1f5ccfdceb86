#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET MAX ADDRESS EXT.
class SetMaxAddressExtended : public NonDataCommand {
public:
    SetMaxAddressExtended();

    void setValueVolatile(bool enable);
    void setLba(uint64_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
