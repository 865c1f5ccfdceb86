#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART RETURN STATUS: the verdict comes back in LBA Mid and LBA High.
class SMARTReturnStatus : public NonDataCommand {
public:
    SMARTReturnStatus();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
