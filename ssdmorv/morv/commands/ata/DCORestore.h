#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION RESTORE.
class DCORestore : public NonDataCommand {
public:
    DCORestore();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
