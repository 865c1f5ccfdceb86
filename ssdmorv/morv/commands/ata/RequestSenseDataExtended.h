#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// REQUEST SENSE DATA EXT.
// This command alone uses the device-diagnostic protocol flag and clears
// clearPriorStickyAbort; the command paths rely on the flags as they are.
class RequestSenseDataExtended : public NonDataCommand {
public:
    RequestSenseDataExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
