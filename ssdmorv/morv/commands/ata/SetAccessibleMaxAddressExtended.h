#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET ACCESSIBLE MAX ADDRESS EXT (accessible max address feature 01h).
class SetAccessibleMaxAddressExtended : public NonDataCommand {
public:
    SetAccessibleMaxAddressExtended();

    void setLba(uint64_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
