#pragma once

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART READ DATA.
class SMARTReadData : public PIOReadCommand {
public:
    SMARTReadData();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
