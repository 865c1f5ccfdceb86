#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SLEEP: enter the sleep state.
class Sleep : public NonDataCommand {
public:
    Sleep();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
