// A whole NVMe update (download, commit, identification again) on a simulated
// controller after which the sender sends no reset on purpose: on SUSE, to a
// dual-port drive, or after a commit action chosen by hand. The drive keeps
// running its old image until the next reset, so the update must tell the
// user to reboot, unless the drive already reports the new revision.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/firmware_update/FirmwareUpdate.h"
#include "morv/protocol_identifiers/protocol_identifier_nvme/ProtocolIdentifier_NVME.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"
#include "support/features/MadeUpQuirkLine.h"

namespace skipped_reset_update_test {

using namespace morv;

const std::string skippedOldRevision = "SKRS0100";
const std::string skippedNewRevision = "SKRS0200";
const std::string rebootToApplyText = "Firmware update successful. Please reboot to apply update.";
const std::string rebootSystemText = "Firmware updated successfully. Please reboot the system.";
const std::string vitalText =
    "No reset performed after firmware update. Please perform hard reboot as soon as possible to avoid risk of "
    "degrading the drive!";

struct SkippedResetRow {
    const char* name;
    std::string distribution;
    std::string product;
    bool dualPort;
    int commitAction;  // -1: none chosen
    // The revision the drive reports right after the commit; empty: the old
    // one until a reset.
    std::string revisionAfterCommit;
    std::string message;
};

const SkippedResetRow skippedResetRows[] = {
    {"Suse", "SUSE", "Resir", false, -1, "", rebootToApplyText},
    // On SUSE a finished update carries no reboot text of its own.
    {"SuseDriveRunsTheImageAtOnce", "SUSE", "Resir", false, -1, skippedNewRevision, "Completed successfully."},
    {"DualPort", "Debian", "Bilek", true, -1, "", rebootToApplyText},
    {"VitalNoResetRevision", "Debian", "Gakuk", true, -1, "QVTL4N05", vitalText},
    {"CommitAction1", "Debian", "Kakar", false, 1, "", rebootToApplyText},
    {"CommitAction2", "Debian", "Kakar", false, 2, "", rebootToApplyText},
    {"CommitAction3", "Debian", "Kakar", false, 3, skippedNewRevision, rebootSystemText},
};

class SkippedResetUpdate : public ::testing::TestWithParam<SkippedResetRow> {
protected:
    SkippedResetUpdate() : controller(rig.addNvmeDrive(4)) {
        programs.add("uname", "6.1.0-13-amd64\n");
        rig.tree().file("/sys/class/nvme/nvme4/reset_controller");
        controller.identity().firmwareRevision = skippedOldRevision;
        controller.setRevisionAfterReset(skippedNewRevision);
        auto connection = std::make_shared<connections::path::Connection>("/dev/nvme4");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        device->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        device->setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
        device->setCommandSet(commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
        device->addProtocolIdentifier(protocol_identifiers::nvme::ProtocolIdentifier());
        device->setProperty(core::Property(core::attributes::DevicePath(), "/dev/nvme4"));
        device->identify();
        features::product_identifiers::setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
    }

    // One update of one 512-byte image as the row describes.
    core::Status runUpdate(const SkippedResetRow& row) {
        namespace fw = features::attributes::firmware_update;
        programs.add("lsb_release", "Distributor ID:\t" + row.distribution + "\n");
        controller.setRevisionAfterCommit(row.revisionAfterCommit);
        device->setProperty(core::Property(core::attributes::Product(), row.product));
        features::product_identifiers::setBoolProperty(device->getProperties(), core::attributes::IsDualPort(),
                                                       row.dualPort);
        core::PropertyMap inputs;
        std::vector<uint8_t> images = {0x00, 0x02, 0x00, 0x00};  // one image of 512 bytes
        images.resize(4 + 512, 0x5A);
        core::setProperty(inputs, core::Property(fw::FirmwareBinaryPayloads(), images.data(),
                                                 static_cast<uint32_t>(images.size())));
        if (row.commitAction >= 0) {
            core::setProperty(inputs, core::Property(fw::CommitAction(), static_cast<uint8_t>(row.commitAction)));
        }
        features::firmware_update::FirmwareUpdate update(device, inputs);
        return update.updateFirmware();
    }

    sim::Rig rig;
    sim::SimNvmeController& controller;
    test::FakeCommands programs;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_P(SkippedResetUpdate, AsksForARebootUnlessTheDriveRunsTheNewRevision) {
    const SkippedResetRow& row = GetParam();

    const core::Status result = runUpdate(row);

    // Success (the tool's exit status 0) with the message the tool prints.
    EXPECT_EQ(result, core::status::completedSuccessfully());
    EXPECT_EQ(result.getMessage(), row.message);
    const auto commits = controller.firmwareCommits();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].action(), row.commitAction < 0 ? 1 : row.commitAction);
    // No reset of either kind, and no pause as after a failed commit.
    for (const sim::SimDevice::Call& call : controller.node(0)->calls()) {
        EXPECT_NE(call.request, 0x4E44UL);
    }
    std::ifstream resetFile(rig.tree().real("/sys/class/nvme/nvme4/reset_controller"));
    EXPECT_EQ(resetFile.peek(), std::ifstream::traits_type::eof());
    EXPECT_TRUE(rig.platform().sleeps().empty());
}

// A line the catalog gives the no-reset quirk keeps its hard-reboot message
// even when the drive already reports the new revision after the commit.
TEST_F(SkippedResetUpdate, ALineGivenTheNoResetQuirkInTheCatalogKeepsItsMessage) {
    const SkippedResetRow row = {"MadeUpLine", "Debian", test::MadeUpQuirkLine::name(), true, -1, "QVTL4N05", ""};
    EXPECT_EQ(runUpdate(row).getMessage(), rebootSystemText);
    test::MadeUpQuirkLine line(features::product_identifiers::vaxel_ssd::catalog::Quirk::noResetAfterUpdate);
    controller.identity().firmwareRevision = skippedOldRevision;
    const core::Status result = runUpdate(row);
    EXPECT_EQ(result, core::status::completedSuccessfully());
    EXPECT_EQ(result.getMessage(), vitalText);
}

INSTANTIATE_TEST_SUITE_P(EachRule, SkippedResetUpdate, ::testing::ValuesIn(skippedResetRows),
                         [](const ::testing::TestParamInfo<SkippedResetRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace skipped_reset_update_test
