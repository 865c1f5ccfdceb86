/*
 * Builds an admin command without data. The setters pack their values into dwords 10 and 11
 * without disturbing neighbouring fields, so they can be called in any order.
 */
#include "morv/commands/nvme/VirtualizationManagement.h"

#include "morv/commands/nvme/SubmissionEntry.h"

namespace morv {
namespace commands {
namespace nvme {

VirtualizationManagement::VirtualizationManagement() : NonDataCommand("VirtualizationManagement") {
    writeOpcode(getMutableNvmeCmd(), 0x1C);
    getMutableFlags().admin = 1;
}

VirtualizationManagement::~VirtualizationManagement() = default;

void VirtualizationManagement::setAction(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 3, 0, value);
}

void VirtualizationManagement::setResourceType(uint8_t value) {
    replaceBits(getMutableNvmeCmd(), 10, 10, 8, value);
}

void VirtualizationManagement::setControllerIdentifier(uint16_t value) {
    // Controller 5 becomes 0x00050000; the action and resource type in the low half stay as they
    // were.
    replaceBits(getMutableNvmeCmd(), 10, 31, 16, value);
}

void VirtualizationManagement::setNumberOfControllerResources(uint16_t value) {
    replaceBits(getMutableNvmeCmd(), 11, 15, 0, value);
}

}  // namespace nvme
}  // namespace commands
}  // namespace morv
