#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// TRUSTED NON-DATA.
class TrustedNonData : public NonDataCommand {
public:
    TrustedNonData();

    void setTrustedReceive(bool enable);
    void setSecurityProtocol(uint8_t value);
    void setSpSpecific(uint16_t value);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
