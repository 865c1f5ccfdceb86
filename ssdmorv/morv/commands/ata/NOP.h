#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// NOP.
class NOP : public NonDataCommand {
public:
    NOP();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
