#pragma once

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DEVICE CONFIGURATION IDENTIFY.
class DCOIdentify : public PIOReadCommand {
public:
    DCOIdentify();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
