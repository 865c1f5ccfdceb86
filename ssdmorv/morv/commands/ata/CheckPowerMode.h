#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// CHECK POWER MODE: the drive reports its power state in Count.
class CheckPowerMode : public NonDataCommand {
public:
    CheckPowerMode();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
