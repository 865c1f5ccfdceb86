#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// VERIFY (10). Sized as a data-in transfer by its verification length.
class Verify10 : public ReadCommand {
public:
    Verify10();

    void setLba(uint32_t address);
    void setVerificationLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
