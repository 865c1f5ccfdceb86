#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// INQUIRY: standard or vital product data.
class Inquiry : public ReadCommand {
public:
    Inquiry();

    void setEvpd(bool enable);
    void setPageCode(uint8_t value);
    void setAllocationLength(uint16_t length);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
