/*
 * Declares SANITIZE as a write command, since some operations send a parameter list.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// SANITIZE.
class Sanitize : public WriteCommand {
public:
    Sanitize();

    // Asks the drive to return status before the operation finishes.
    void setImmed(bool enable);
    void setAuse(bool enable);
    void setServiceAction(uint8_t value);
    void setParameterListLength(uint16_t length);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
