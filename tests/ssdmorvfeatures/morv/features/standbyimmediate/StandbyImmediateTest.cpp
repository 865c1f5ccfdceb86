/*
 * Tests StandbyImmediate against a simulated SATA drive, from the feature down through the Linux
 * SCSI generic command path. The fixture opens a connection, wraps it in a command path and ties
 * the ATA command set to that path on the device, which is how the feature reaches the drive. The
 * tests then compare three views of a run: the requests the drive received, the status the feature
 * returned, and the notifications its callbacks recorded.
 */
#include "morv/features/standbyimmediate/StandbyImmediate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "morv/features/FeatureStatus.h"
#include "sim/Rig.h"
#include "support/features/FeatureRecorder.h"
#include "support/core/StringLogCapture.h"

namespace standby_immediate_test {

using namespace morv;
using features::standby_immediate::StandbyImmediate;
using sim::SimSatDrive;
namespace featureStatus = features::status;

class StandbyImmediateTest : public ::testing::Test {
protected:
    // The drive reference is bound to what the rig returns, so rig must stay declared before
    // drive.
    StandbyImmediateTest() : drive(rig.addSataDrive(2)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg2");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        // With this property false the feature refuses with driveNotVaxelSsd, as the refusal cases
        // show.
        device->setProperty(core::Property(core::attributes::Vaxel(), true));
        // Differs from the 20 seconds used for the command, so a timeout that was not put back
        // would show.
        device->setTimeout(30);

    }

    // Every feature made here reports to the same recorder, so notifications add up within a test
    // until they are cleared.
    std::unique_ptr<StandbyImmediate> feature() {
        auto result = std::make_unique<StandbyImmediate>(device);
        result->setCallbacks(recorder.callbacks());
        return result;
    }

    sim::Rig rig;
    SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    test::FeatureRecorder recorder;
    // Refers to the recorder's own list, so clearing it clears the recorder, and it must be
    // declared after recorder.
    std::vector<core::Status>& notified = recorder.statuses;
};

TEST_F(StandbyImmediateTest, SendsStandbyWithTwentySecondsAndRestoresTheTimeout) {
    EXPECT_EQ(feature()->sendCommand(), core::status::completedSuccessfully());

    const auto calls = drive.ataCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].command, 0xE0);
    EXPECT_EQ(calls[0].device, 0x40);
    // The registers joined by OR give 0 only if each of them is 0.
    EXPECT_EQ(calls[0].feature | calls[0].count | calls[0].lbaLow | calls[0].lbaMid | calls[0].lbaHigh, 0);
    ASSERT_EQ(drive.requests().size(), 1u);
    // The request counts in milliseconds, so 20 seconds appear as 20000.
    EXPECT_EQ(drive.requests()[0].timeout, 20000u);
    EXPECT_EQ(drive.powerMode(), 0x00);
    EXPECT_EQ(device->getTimeout(), 30);
    // Once from canRun, once for the command.
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(StandbyImmediateTest, FailedCommandKeepsItsStatus) {
    drive.injectAtaResult(SimSatDrive::AtaInjection(0x51, 0x04));  // ERR, ABRT
    auto standby = feature();

    const core::Status result = standby->sendCommand();

    EXPECT_NE(result, core::status::completedSuccessfully());
    // Matching the last entry of the command history shows that the caller gets the status of the
    // command itself and not a general failure.
    EXPECT_EQ(result, device->getCommandHistory().back().getStatus());
    EXPECT_EQ(standby->getStatus(), result);
    ASSERT_EQ(notified.size(), 2u);
    // The check before the command passed, so the first notification is a success and the failure
    // arrives only with the second.
    EXPECT_EQ(notified[0], core::status::completedSuccessfully());
    EXPECT_EQ(notified[1], result);
    EXPECT_EQ(device->getTimeout(), 30);
}

TEST_F(StandbyImmediateTest, RefusalsSendNothing) {
    struct Case {
        const char* name;
        bool vaxel;
        std::string errorString;
        bool ataPath;
        core::Status expected;
    };
    // The second case breaks two conditions at once to fix their order: the Vaxel check comes
    // before the error string.
    const Case cases[] = {
        {"not Vaxel", false, "", true, featureStatus::driveNotVaxelSsd()},
        {"not Vaxel wins over the error", false, "Locked", true, featureStatus::driveNotVaxelSsd()},
        {"disabled", true, "Locked", true, featureStatus::driveDisableLogicalState()},
        {"no ATA", true, "", false, core::status::commandSetNotSupported()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a device object of its own, so changed properties and the removed command
        // set stay off the fixture's device.
        auto caseDevice = std::make_shared<core::Device>(*device);
        caseDevice->setProperty(core::Property(core::attributes::Vaxel(), c.vaxel));
        caseDevice->setProperty(core::Property(core::attributes::ErrorString(), c.errorString));
        if (!c.ataPath) {
            caseDevice->removeCommandSet(commands::ata::commandSetName);
        }
        StandbyImmediate standby(caseDevice);
        standby.setCallbacks(recorder.callbacks());
        notified.clear();
        // Created anew for each case and read before sendCommand, so the count of 1 covers the
        // canRun call alone.
        test::StringLogCapture log;

        EXPECT_EQ(standby.canRun(), c.expected);
        EXPECT_EQ(notified.size(), 1u);
        EXPECT_EQ(log.count("Message: " + c.expected.getMessage()), 1) << log.text();

        notified.clear();
        // sendCommand makes the check again by itself, which accounts for the first of the two
        // notifications; the second carries the refusal as the final status.
        const core::Status result = standby.sendCommand();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.expected.getMessage());
        EXPECT_EQ(standby.getStatus(), c.expected);
        ASSERT_EQ(notified.size(), 2u);
        EXPECT_EQ(notified[1], c.expected);
    }
    // All cases share the one drive, so a single check after the loop covers every refusal.
    EXPECT_TRUE(drive.ataCalls().empty());
}

}  // namespace standby_immediate_test
