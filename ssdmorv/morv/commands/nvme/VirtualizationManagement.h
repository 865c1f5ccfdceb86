/*
 * Declares an admin command whose parameters all travel in the entry; the 8-bit arguments are
 * wider than their fields, so excess high bits are dropped.
 */
#pragma once

#include <cstdint>

#include "morv/commands/nvme/NonDataCommand.h"

namespace morv {
namespace commands {
namespace nvme {

class VirtualizationManagement : public NonDataCommand {
public:
    VirtualizationManagement();
    ~VirtualizationManagement() override;

    void setAction(uint8_t value);
    void setResourceType(uint8_t value);
    void setControllerIdentifier(uint16_t value);
    void setNumberOfControllerResources(uint16_t value);
};

}  // namespace nvme
}  // namespace commands
}  // namespace morv
