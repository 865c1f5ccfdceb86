#pragma once

#include <cstdint>

#include "morv/commands/nvme/WriteCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class SetFeatures : public WriteCommand {
public:
    SetFeatures();
    ~SetFeatures() override;

    void setFeatureIdentifier(uint8_t value);
    void setSave(bool value);
    // Feature-specific values.
    void setDword11(uint32_t value);
    void setDword12(uint32_t value);
    void setDword13(uint32_t value);
    void setDword14(uint32_t value);
    void setDword15(uint32_t value);
    void setUuidIndex(uint8_t value);
    // Size of the feature data in dwords; the entry is unchanged.
    void setTransferDwords(uint32_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
