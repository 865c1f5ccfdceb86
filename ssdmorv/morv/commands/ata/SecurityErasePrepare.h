#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SECURITY ERASE PREPARE.
class SecurityErasePrepare : public NonDataCommand {
public:
    SecurityErasePrepare();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
