// Vaxel drives the tool lists but could not read fully: one that answered no
// command path test, and one whose serial number is empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace unread_drives_test {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;
using ferrow_test::notFoundLines;

// Runs the tool on drives it recognises by model but cannot fully work with, and checks that they
// are reported and left alone. Each test adds its own drive to the rig, then runs the tool twice:
// the first run proves that the drive is found, the second is the case under test. Without the
// first, a drive missed by the scan could be mistaken for one that was turned down.
class UnreadDrives : public ::testing::Test {
protected:
    UnreadDrives() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
};

TEST_F(UnreadDrives, DriveWithoutCommandPathIsListedButNotOfferedAnything) {
    morv::sim::SgNode layout;
    // The line breaks ending model and revision must not reach the console; the expected text
    // below has none extra.
    layout.model = "VAXEL VFR0480ASD3A1\n";
    layout.revision = "QXVX\n";
    rig.addScsiDisk(0, layout);
    // A plain file answers neither SG_IO test.
    rig.platform().attach("/dev/sg0", std::make_shared<morv::sim::SimDevice>());

    const ConsoleRun list = runFerrowWith({"-drive_list"});
    ASSERT_NE(list.out.find("Model:\t\t\tVAXEL VFR0480ASD3A1\n"), std::string::npos) << list.out;

    const ConsoleRun run = runFerrowWith({}, "y\n");
    const std::size_t series = list.out.find("Series:");
    // The + 1 keeps the line break: a line starting at 100 with its break at 130 yields 31
    // characters. Taking the line from the listing requires both runs to name the same series.
    const std::string seriesLine = list.out.substr(series, list.out.find('\n', series) + 1 - series);
    EXPECT_EQ(run.out, bannerText() + rule + "\n" + seriesLine +
                           lines({"Model:\t\t\tVAXEL VFR0480ASD3A1", "Current Firmware:\tQXVX", rule, "",
                                  "--> Device does not support this command set.", "", ""}));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitStatus, 0);
}

TEST_F(UnreadDrives, EmptySerialSelectsNoDrive) {
    morv::sim::SimNvmeController& controller = rig.addNvmeDrive(0);
    controller.identity().modelNumber = "VAXEL VFR0480ASD3A1";
    controller.identity().serialNumber = "";
    controller.identity().firmwareRevision = "QXVX0300";

    const ConsoleRun byIndex = runFerrowWith({"-drive_index", "0"});
    ASSERT_NE(byIndex.out.find("Model:\t\t\tVAXEL VFR0480ASD3A1\n"), std::string::npos) << byIndex.out;
    EXPECT_EQ(byIndex.exitStatus, 0);

    const ConsoleRun bySerial = runFerrowWith({"-drive_serial", ""});
    EXPECT_EQ(bySerial.out, bannerText() + notFoundLines);
    EXPECT_EQ(bySerial.exitStatus, 1);
}

}  // namespace unread_drives_test
