#pragma once

#include <cstdint>

namespace morv {
namespace commands {
namespace ata {

// What a command path needs to know about an ATA command's data phase. Each
// byte is 0 or 1. The last two are only carried with the command.
struct Flags {
    uint8_t dataIn = 0;
    uint8_t dataOut = 0;
    uint8_t dataNone = 0;
    uint8_t deviceDiagnostic = 0;
    uint8_t dma = 0;
    uint8_t extended = 0;
    uint8_t ignoreDriverLimitations = 0;
    uint8_t clearPriorStickyAbort = 1;
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
