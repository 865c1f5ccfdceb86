#pragma once

#include <cstdint>

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SET FEATURES: the sub-command in Feature.
class SetFeatures : public NonDataCommand {
public:
    SetFeatures();

    void setFeature(uint8_t value);
    void setSectorCount(uint8_t count);
    void setLba(uint32_t address);
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
