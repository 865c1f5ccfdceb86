#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// MODE SELECT (10): mode pages to the drive.
class ModeSelect10 : public WriteCommand {
public:
    ModeSelect10();

    void setPf(bool enable);
    void setSp(bool enable);
    void setParameterListLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
