#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// FREEZE ACCESSIBLE MAX ADDRESS EXT (accessible max address feature 02h).
class FreezeAccessibleMaxAddressExtended : public NonDataCommand {
public:
    FreezeAccessibleMaxAddressExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
