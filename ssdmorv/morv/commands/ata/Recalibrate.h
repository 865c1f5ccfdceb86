#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// RECALIBRATE.
class Recalibrate : public NonDataCommand {
public:
    Recalibrate();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
