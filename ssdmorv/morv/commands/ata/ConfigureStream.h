#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// CONFIGURE STREAM.
class ConfigureStream : public NonDataCommand {
public:
    ConfigureStream();

    void setFeature(uint16_t value);
    void setCount(uint8_t count);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
