#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE RESET.
class DeviceReset : public NonDataCommand {
public:
    DeviceReset();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
