#pragma once

#include <cstdint>

#include "morv/commands/scsi/WriteCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// UNMAP: the block descriptors travel in the parameter list.
class Unmap : public WriteCommand {
public:
    Unmap();

    void setAnchor(bool enable);
    void setGroupNumber(uint8_t value);
    void setParameterListLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
