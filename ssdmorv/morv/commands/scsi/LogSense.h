#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// LOG SENSE: one log page.
class LogSense : public ReadCommand {
public:
    LogSense();

    void setPpc(bool enable);
    void setSp(bool enable);
    void setPc(uint8_t value);
    void setPageCode(uint8_t value);
    void setAllocationLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
