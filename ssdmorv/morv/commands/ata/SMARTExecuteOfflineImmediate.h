#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART EXECUTE OFF-LINE IMMEDIATE: the routine in LBA Low.
class SMARTExecuteOfflineImmediate : public NonDataCommand {
public:
    SMARTExecuteOfflineImmediate();

    void setSubcommand(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
