#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// BLOCK ERASE EXT, with its signature in the LBA registers.
class SanitizeBlockEraseExtended : public NonDataCommand {
public:
    SanitizeBlockEraseExtended();

    void setFailureMode(bool enable);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
