#pragma once

#include <cstdint>

#include "morv/commands/nvme/ReadCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class GetFeatures : public ReadCommand {
public:
    GetFeatures();
    ~GetFeatures() override;

    void setFeatureIdentifier(uint8_t value);
    void setSelect(uint8_t value);
    // Feature-specific value.
    void setDword11(uint32_t value);
    void setUuidIndex(uint8_t value);
    // Size of the feature data in dwords; the entry is unchanged.
    void setTransferDwords(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
