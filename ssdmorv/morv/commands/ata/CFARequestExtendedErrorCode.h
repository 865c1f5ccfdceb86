#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// CFA REQUEST EXTENDED ERROR CODE.
class CFARequestExtendedErrorCode : public NonDataCommand {
public:
    CFARequestExtendedErrorCode();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
