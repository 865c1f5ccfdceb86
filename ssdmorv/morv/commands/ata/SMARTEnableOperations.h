#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART ENABLE OPERATIONS.
class SMARTEnableOperations : public NonDataCommand {
public:
    SMARTEnableOperations();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
