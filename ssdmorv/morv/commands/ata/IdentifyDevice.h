#pragma once

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// IDENTIFY DEVICE: one block of identification data.
class IdentifyDevice : public PIOReadCommand {
public:
    IdentifyDevice();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
