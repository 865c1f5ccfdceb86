#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// CRYPTO SCRAMBLE EXT, with its signature in the LBA registers.
class SanitizeCryptoScrambleExtended : public NonDataCommand {
public:
    SanitizeCryptoScrambleExtended();

    void setFailureMode(bool enable);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
