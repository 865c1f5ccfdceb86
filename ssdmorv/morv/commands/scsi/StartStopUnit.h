/*
 * Declares a command that moves no data: construct it first, which sets size and opcode, then call
 * the setters for the fields that matter.
 */
#pragma once

#include <cstdint>

#include "morv/commands/scsi/NonDataCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// START STOP UNIT.
class StartStopUnit : public NonDataCommand {
public:
    StartStopUnit();

    void setImmed(bool enable);
    void setPowerConditionModifier(uint8_t value);
    void setPowerCondition(uint8_t value);
    void setLoej(bool enable);
    void setStart(bool enable);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
