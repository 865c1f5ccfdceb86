#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ VERIFY SECTOR(S) EXT: checks blocks without moving data.
class ReadVerifySectorsExtended : public NonDataCommand {
public:
    ReadVerifySectorsExtended();

    void setLba(uint64_t address);
    void setSectorCount(uint16_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
