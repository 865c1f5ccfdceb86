#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOReadCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ LOG EXT: pages of a general-purpose log.
class ReadLogExtended : public PIOReadCommand {
public:
    ReadLogExtended();

    void setFeature(uint16_t value);
    // Pages of 512 bytes; 0 moves nothing.
    void setPageCount(uint16_t count);
    void setPageNumber(uint16_t value);
    void setLogAddress(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
