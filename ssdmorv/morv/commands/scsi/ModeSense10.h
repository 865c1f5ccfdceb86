#pragma once

#include <cstdint>

#include "morv/commands/scsi/ReadCommand.h"

namespace morv {
namespace commands {
namespace scsi {

// MODE SENSE (10): mode pages.
class ModeSense10 : public ReadCommand {
public:
    ModeSense10();

    void setLlbaa(bool enable);
    void setDbd(bool enable);
    void setPc(uint8_t value);
    void setPageCode(uint8_t value);
    void setSubpageCode(uint8_t value);
    void setAllocationLength(uint16_t length);
    void setControl(uint8_t value);
};

}  // namespace scsi
}  // namespace commands
}  // namespace morv
