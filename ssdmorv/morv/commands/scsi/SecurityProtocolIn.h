#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// SECURITY PROTOCOL IN.
class SecurityProtocolIn : public ReadCommand {
public:
    SecurityProtocolIn();

    void setSecurityProtocol(uint8_t value);
    void setSpSpecific(uint16_t value);
    // Re-applies the current length so that the CDB keeps matching the unit.
    void setInc512(bool enable);
    // A byte count; with INC_512 set the CDB holds 512-byte units, rounded up.
    void setAllocationLength(uint32_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
