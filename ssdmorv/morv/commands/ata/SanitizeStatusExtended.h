#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SANITIZE STATUS EXT.
class SanitizeStatusExtended : public NonDataCommand {
public:
    SanitizeStatusExtended();

    void setClearSanitizeOperationFailed(bool enable);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
