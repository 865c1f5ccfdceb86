#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ VERIFY SECTOR(S): checks blocks without moving data.
class ReadVerifySectors : public NonDataCommand {
public:
    ReadVerifySectors();

    void setLba(uint32_t address);
    void setSectorCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
