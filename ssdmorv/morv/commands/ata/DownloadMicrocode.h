#pragma once

#include <cstdint>

#include "morv/commands/ata/PIOWriteCommand.h"

namespace morv {
namespace commands {
namespace ata {

// DOWNLOAD MICROCODE: one chunk of a firmware image.
class DownloadMicrocode : public PIOWriteCommand {
public:
    DownloadMicrocode();

    void setSubcommand(uint8_t value);
    // Blocks of 512 bytes: Count and LBA Low; 0 moves nothing.
    void setBlockCount(uint16_t count);
    // In blocks of 512 bytes: LBA Mid and LBA High.
    void setBufferOffset(uint16_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
