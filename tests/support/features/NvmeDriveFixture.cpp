/*
 * Prepares one simulated drive and a device on its node. The rig is declared first, so the drive
 * exists before the device opens the node.
 */
#include "support/features/NvmeDriveFixture.h"

#include <string>

#include "support/features/NvmeTestDevice.h"

namespace morv {
namespace test {

NvmeDriveFixture::NvmeDriveFixture(unsigned number)
    : controller(rig.addNvmeDrive(number)), device(makeNvmeTestDevice("/dev/nvme" + std::to_string(number))) {}

std::vector<sim::NvmeAdminCall> NvmeDriveFixture::calls() const {
    return sim::nvmeAdminCalls(*controller.node(0));
}

}  // namespace test
}  // namespace morv
