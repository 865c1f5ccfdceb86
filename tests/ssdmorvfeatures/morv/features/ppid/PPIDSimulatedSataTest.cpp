// The PPID feature and the update flow on a simulated SATA drive behind the
// ATA pass-through path.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "morv/command_paths/linux/ata/command_path_ata_scsi_sg/CommandPath_ATA_SCSI_SG.h"
#include "morv/commands/ata/Command.h"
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

class SimulatedSataTest : public ::testing::Test {
protected:
    // The device gets the ATA command set alone, bound under the name that the path reports, so
    // the PPID feature takes its ATA route here.
    SimulatedSataTest() : drive(rig.addSataDrive(2)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg2");
        EXPECT_EQ(core::status::completedSuccessfully(), connection->open());
        auto path = std::make_shared<command_paths::ata::scsi_sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::ata::commandSetName, path->getName());
        setBoolProperty(device->getProperties(), core::attributes::Vaxel(), true);
        setBoolProperty(device->getProperties(), core::attributes::DownloadMicrocodePossible(), true);
        // Thirty seconds is deliberately above the twenty that the update test allows per request,
        // so a time-out that was not lowered would show.
        device->setTimeout(30);
    }

    // Reduces the recorded calls to their command bytes in sending order, so that a test can
    // compare a whole sequence at once and an extra or reordered command fails it.
    std::vector<uint8_t> commands() const {
        std::vector<uint8_t> sent;
        for (const auto& call : drive.ataCalls()) {
            sent.push_back(call.command);
        }
        return sent;
    }

    // Declared before drive, which refers to an object that the rig hands out in the constructor.
    sim::Rig rig;
    sim::SimSatDrive& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

TEST_F(SimulatedSataTest, PpidWrittenToLog9AIsReadBack) {
    ppid::PPID feature(device);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.setPPID("ABC"));
    std::string text;
    ASSERT_EQ(core::status::completedSuccessfully(), feature.getPPID(text));
    // The text is read back at the full field length of 24 characters: the 3 written plus 21
    // blanks of padding.
    EXPECT_EQ("ABC" + std::string(21, ' '), text);
    // The write, then READ DMA and the log directory read (which this drive
    // refuses; the answer is ignored), then the PPID page.
    EXPECT_EQ((std::vector<uint8_t>{0x3F, 0xC8, 0x2F, 0x2F}), commands());
    const auto calls = drive.ataCalls();
    EXPECT_EQ(0x9A, calls[0].lbaLow);
    EXPECT_EQ(1, calls[0].count);
    ASSERT_EQ(512u, calls[0].dataOut.size());
    // ATA strings swap the two characters of each pair, so "ABC" padded to "ABC " is sent as "BA
    // C" and the first byte is 'B'.
    EXPECT_EQ('B', calls[0].dataOut[0]);
    // Both of the last two calls are 0x2F, so the log address tells them apart: 0x00 is the
    // directory, 0x9A the PPID page.
    EXPECT_EQ(0x00, calls[2].lbaLow);
    EXPECT_EQ(0x9A, calls[3].lbaLow);
}

TEST_F(SimulatedSataTest, UpdateSendsAtTwentySecondsOrLessAndRestoresTheTimeout) {
    test::FakeCommands fakes;
    fakes.add("lsb_release", "Distributor ID:\tDebian\n");
    core::PropertyMap inputs;
    // Length prefix and data again: bytes 0 and 2 read little-endian as 512, and 512 bytes follow.
    // The prefix is not part of the download, which is checked below to be 512 bytes and not 516.
    std::vector<uint8_t> value = {0, 2, 0, 0};
    value.resize(4 + 512, 0x5A);
    core::setProperty(inputs, core::Property(attributes::firmware_update::FirmwareBinaryPayloads(), value.data(),
                                             static_cast<uint32_t>(value.size())));
    firmware_update::FirmwareUpdate update(device, inputs);
    core::Status result = update.updateFirmware();
    EXPECT_EQ(core::status::completedSuccessfully(), result) << result.getMessage();
    ASSERT_EQ(1u, drive.microcodeDownloads().size());
    EXPECT_EQ(512u, drive.microcodeDownloads()[0].bytes.size());
    // Without this check the loop below would pass on an empty request list.
    ASSERT_FALSE(drive.requests().empty());
    for (const auto& request : drive.requests()) {
        // The simulated drive records time-outs in milliseconds, so 20000 is the limit of twenty
        // seconds, while the device itself was set to 30.
        EXPECT_LE(request.timeout, 20000u);
    }
    // The lowered time-out must not outlast the update, or later commands on the same device would
    // run with it.
    EXPECT_EQ(30, device->getTimeout());
}

}  // namespace
}  // namespace features
}  // namespace morv
