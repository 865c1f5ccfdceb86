#pragma once

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART READ ATTRIBUTE THRESHOLDS.
class SMARTReadThresholds : public PIOReadCommand {
public:
    SMARTReadThresholds();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
