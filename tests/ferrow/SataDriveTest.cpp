// The update flow on a SATA drive behind a SCSI generic node, reached with
// ATA PASS-THROUGH: the transport of the updatable SATA lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace sata_drive_test {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;

// Runs the whole tool against a simulated SATA drive and checks the console text, the exit status
// and the ATA commands the drive recorded. The fixture puts a drive with the old revision in the
// rig; a test then adjusts that drive, runs the tool once with "y" as input and compares.
// updateCommands() turns the drive's call log into readable names, so that command order and chunk
// layout are compared as one list. Adjustments have to come before the run, because the tool does
// all its work inside that one call.
const std::string model = "VAXEL VFR0480ASD3A1";
const std::string oldRevision = "QXVX0110";
const std::string newRevision = "QXVX0300";

constexpr uint8_t ataSmart = 0xB0;
constexpr uint8_t smartEnable = 0xD8;
constexpr uint8_t smartDisable = 0xD9;
constexpr uint8_t downloadMicrocode = 0x92;
constexpr uint8_t standbyImmediate = 0xE0;
constexpr uint32_t chunkBytes = 256 * 512;

class SataDrive : public ::testing::Test {
protected:
    SataDrive() : drive(rig.addSataDrive(0)) {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        drive.identify().setModel(model).setSerial("VXS0000000000000000C").setFirmware(oldRevision);
        // SMART supported and enabled.
        drive.identify().setWord(82, 0x0001).setWord(85, 0x0001);
    }

    // The update's commands: from the SMART DISABLE OPERATIONS on, up to and
    // including the last SMART ENABLE OPERATIONS (what comes before is the
    // scan, what comes after the drive's identification again).
    std::vector<std::string> updateCommands() const {
        std::vector<std::string> names;
        for (const auto& call : drive.ataCalls()) {
            if (call.command == ataSmart && call.feature == smartDisable) {
                // A later SMART DISABLE starts the list afresh, so only the last such sequence is
                // reported.
                names.clear();
                names.push_back("SMART DISABLE");
            } else if (names.empty()) {
                continue;
            } else if (call.command == downloadMicrocode) {
                // Block count and block offset are 16-bit values split over two registers each,
                // low byte first: count 0x00 with lbaLow 0x01 is 256 blocks, lbaMid 0x00 with
                // lbaHigh 0x02 is offset 512, giving "256@512".
                names.push_back("DOWNLOAD MICROCODE " + std::to_string(call.count | (call.lbaLow << 8)) + "@" +
                                std::to_string(call.lbaMid | (call.lbaHigh << 8)));
            } else if (call.command == standbyImmediate) {
                names.push_back("STANDBY IMMEDIATE");
            } else if (call.command == ataSmart && call.feature == smartEnable) {
                names.push_back("SMART ENABLE");
            }
        }
        // Without any SMART ENABLE this empties the list, so a run that leaves SMART off cannot
        // match an expected sequence.
        while (!names.empty() && names.back() != "SMART ENABLE") {
            names.pop_back();
        }
        return names;
    }

    std::string section() const {
        return lines({rule, "Series:\t\t\tVaxel SSD S560 Series", "Model:\t\t\t" + model,
                      "Current Firmware:\t" + oldRevision, rule, "New Firmware:\t\t" + newRevision, ""}) +
               "The firmware update process can take 30 seconds to 2 minutes to complete.\nUpdating firmware...\n\n";
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    // Refers to the drive inside the rig, so it must stay declared after rig: members are
    // initialised in declaration order.
    morv::sim::SimSatDrive& drive;
};

// By the drive's logical sector size: DOWNLOAD MICROCODE counts 512-byte
// units on a 4Kn drive too, so both get the same commands.
class SataDriveBySector : public SataDrive, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SataDriveBySector, AcceptedUpdateDownloadsTheImageInChunksBetweenSmartAndStandby) {
    drive.identify().setLogicalSectorSize(GetParam());
    const std::vector<uint8_t> image = bundledImage(newRevision);
    // More than two full chunks means at least three downloads, so a first, a middle and a last
    // one are covered.
    ASSERT_GT(image.size(), 2 * chunkBytes);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, bannerText() + section() +
                           "Firmware update successful.\n"
                           "--> Firmware updated successfully. Please reboot the system.\n\n\n");
    EXPECT_EQ(run.exitStatus, 0);
    std::vector<std::string> expected{"SMART DISABLE"};
    // Rounds up, so a partial last block still counts: 1000 bytes make 2 blocks.
    const size_t blocks = (image.size() + 511) / 512;
    for (size_t offset = 0; offset < blocks; offset += 256) {
        // The last chunk carries only what remains: 600 blocks would go out as 256@0, 256@256 and
        // 88@512.
        expected.push_back("DOWNLOAD MICROCODE " + std::to_string(std::min<size_t>(256, blocks - offset)) + "@" +
                           std::to_string(offset));
    }
    expected.push_back("STANDBY IMMEDIATE");
    expected.push_back("SMART ENABLE");
    EXPECT_EQ(updateCommands(), expected);
    std::vector<uint8_t> received;
    for (const auto& download : drive.microcodeDownloads()) {
        // Mode 03h is the ATA download with offsets, which lets an image arrive in several
        // commands.
        EXPECT_EQ(download.mode, 0x03);
        received.insert(received.end(), download.bytes.begin(), download.bytes.end());
    }
    std::vector<uint8_t> padded = image;
    padded.resize(blocks * 512, 0);
    EXPECT_EQ(received, padded);
    EXPECT_EQ(drive.microcodeImage(), padded);
}

INSTANTIATE_TEST_SUITE_P(LogicalSector, SataDriveBySector, ::testing::Values(512u, 4096u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             // GoogleTest accepts only letters, digits and underscores here; the
                             // names become Bytes512 and Bytes4096.
                             return "Bytes" + std::to_string(info.param);
                         });

TEST_F(SataDrive, RefusedChunkEndsTheDownloadAndFailsTheUpdate) {
    // Counted from one: the chunk at block 256 is refused.
    drive.refuseMicrocodeDownload(2);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, bannerText() + section() + "--> Firmware update failed.\n\n\n");
    EXPECT_EQ(run.exitStatus, 1);
    // SMART goes back on; no third chunk, no standby.
    EXPECT_EQ(updateCommands(), (std::vector<std::string>{"SMART DISABLE", "DOWNLOAD MICROCODE 256@0",
                                                          "DOWNLOAD MICROCODE 256@256", "SMART ENABLE"}));
    // The refused chunk is recorded too, hence two. These totals span the whole run and so also
    // catch commands after the last SMART ENABLE, which updateCommands() cuts off.
    EXPECT_EQ(drive.microcodeDownloads().size(), 2u);
    EXPECT_EQ(drive.standbyImmediateCount(), 0u);
}

}  // namespace sata_drive_test
