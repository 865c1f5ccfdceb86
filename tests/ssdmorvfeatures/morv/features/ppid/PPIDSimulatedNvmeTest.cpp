// The NVMe PPID write and the firmware activation on a simulated NVMe
// controller behind the NVMe command path.
#include <gtest/gtest.h>

#include <memory>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/features/ppid/PPID.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace morv {
namespace features {
namespace {

using product_identifiers::setBoolProperty;

// Both NVMe command sets are bound to one command path, so a vendor command and a firmware commit
// end up at the same simulated controller, where the tests read them back.
class SimulatedNvmeTest : public ::testing::Test {
protected:
    SimulatedNvmeTest() : drive(rig.addNvmeDrive(3)) {
        commands.add("lsb_release", "Distributor ID:\tDebian\n");
        commands.add("uname", "6.1.0-13-amd64\n");
        auto connection = std::make_shared<connections::path::Connection>("/dev/nvme3");
        // An ASSERT macro returns from the function on failure and does not compile in a
        // constructor, so a failed open is recorded with EXPECT and the set-up runs on.
        EXPECT_EQ(core::status::completedSuccessfully(), connection->open());
        device->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        device->setCommandSet(morv::commands::nvme::commandSetName, command_paths::nvme::commandPathName);
        device->setCommandSet(morv::commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
        device->setProperty(core::Property(core::attributes::DevicePath(), "/dev/nvme3"));
        // PPID answers driveNotVaxelSsd for a device without this flag and would send nothing.
        setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    }

    // The rig must stay declared above drive: members are initialised in declaration order, and
    // drive is a reference obtained from the rig.
    sim::Rig rig;
    sim::SimNvmeController& drive;
    test::FakeCommands commands;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_F(SimulatedNvmeTest, PpidWriteReachesTheControllerAsC0h) {
    setBoolProperty(device->getProperties(), core::attributes::SMI(), true);
    device->setProperty(core::Property(core::attributes::Product(), "Sogur"));
    ppid::PPID feature(device);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID(" A01"));
    const auto sent = drive.vendorCommands();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0xC0, sent[0].opcode);
    EXPECT_EQ(0u, sent[0].nsid);
    EXPECT_EQ(0x80u, sent[0].dword10);
    EXPECT_EQ(0x27u, sent[0].dword12);
    // The blank in " A01" is not packed. With SMI set, the first character takes the highest of
    // the three bytes: 'A' 0x41, '0' 0x30, '1' 0x31 give 0x00413031.
    EXPECT_EQ(0x00413031u, sent[0].dword13);
}

TEST_F(SimulatedNvmeTest, ActivationWithoutCommitActionCommitsWithActionTwo) {
    core::PropertyMap inputs;
    // The payload value starts with its length in four little-endian bytes: {0, 2, 0, 0} is 2 *
    // 256 = 512, which matches the 512 bytes of 0x5A appended next.
    std::vector<uint8_t> value = {0, 2, 0, 0};
    value.resize(4 + 512, 0x5A);
    core::setProperty(inputs, core::Property(attributes::firmware_update::FirmwareBinaryPayloads(), value.data(),
                                             static_cast<uint32_t>(value.size())));
    firmware_update::FirmwareUpdate update(device, inputs);
    update.activateFirmware();
    const auto commits = drive.firmwareCommits();
    // The count is asserted first, because commits[0] would be out of range if nothing had been
    // committed.
    ASSERT_EQ(1u, commits.size());
    EXPECT_EQ(2, commits[0].action());
}

}  // namespace
}  // namespace features
}  // namespace morv
