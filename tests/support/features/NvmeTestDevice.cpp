/*
 * Assembles an NVMe device by hand instead of running the finder. The connection is opened first,
 * then wrapped in a command path, and both command sets are bound to that path by its name.
 */
#include "support/features/NvmeTestDevice.h"

#include <gtest/gtest.h>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"

namespace morv {
namespace test {

std::shared_ptr<core::Device> makeNvmeTestDevice(const std::string& nodePath, bool vaxel) {
    auto device = std::make_shared<core::Device>();
    auto connection = std::make_shared<connections::path::Connection>(nodePath);
    // Records a failure without leaving the function, which has to return a device, so the set-up
    // goes on even when the node did not open.
    EXPECT_EQ(core::status::completedSuccessfully(), connection->open());
    device->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
    device->setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
    device->setCommandSet(commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
    device->setProperty(core::Property(core::attributes::DevicePath(), nodePath));
    // Without the flag the attribute is missing altogether, not stored as false.
    if (vaxel) {
        features::product_identifiers::setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    }
    return device;
}

}  // namespace test
}  // namespace morv
