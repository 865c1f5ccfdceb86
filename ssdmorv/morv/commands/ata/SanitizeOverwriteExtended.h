#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// OVERWRITE EXT: the pattern in LBA bits 31:0, the signature in bits 47:32.
class SanitizeOverwriteExtended : public NonDataCommand {
public:
    SanitizeOverwriteExtended();

    void setFailureMode(bool enable);
    // Fills LBA bits 31:0; the signature above them and lba stay.
    void setPattern(uint32_t pattern);
    void setInvertPattern(bool enable);
    void setPassCount(uint8_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
