#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART DISABLE OPERATIONS.
class SMARTDisableOperations : public NonDataCommand {
public:
    SMARTDisableOperations();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
