/*
 * Runs ferrow with a table of command lines on a simulated machine that has no drives, and
 * compares standard output, standard error and exit status exactly. One rig serves the whole
 * table, so the rows run one after another against the same empty machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"

namespace {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;

// A machine without drives.
class NoVaxelDrive : public ::testing::Test {
protected:
    // The last argument replaces a TERM already set, so the caller's terminal type does not reach
    // the runs.
    void SetUp() override { setenv("TERM", "dumb", 1); }

    // Must stay without drives: every row expects its output to end with the no-device line.
    morv::sim::Rig rig;
};

TEST_F(NoVaxelDrive, EveryFlowEndsWithTheNoDeviceLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
        int exitStatus;
    };
    const std::string noDevice = "No Vaxel devices found.\n";
    const std::string invalid = "\nResult: Invalid parameters specified.\n";
    const std::string notFound = "\nResult: Device not found based on identifier provided.\n";
    // Errors add up in a fixed order, invalid before not found: "-format -drive_index" prints
    // both, while "-drive_index 0 -format" prints only the second. Just the two rows without an
    // error expect status 0.
    const std::vector<Case> cases{
        {{}, bannerText() + noDevice, 0},
        {{"-drive_list"}, bannerText() + noDevice, 0},
        {{"-drive_List"}, bannerText() + invalid + noDevice, 1},
        {{"-format"}, bannerText() + invalid + noDevice, 1},
        {{"-drive_serial", "X"}, bannerText() + notFound + noDevice, 1},
        {{"-drive_index", "0"}, bannerText() + notFound + noDevice, 1},
        {{"-format", "-drive_index"}, bannerText() + invalid + notFound + noDevice, 1},
        {{"a", "b", "-Format"}, lines({"Result: The feature specified is not supported."}) + noDevice, 1},
        {{"a", "b", "-format"}, bannerText() + invalid + notFound + noDevice, 1},
        {{"-drive_index", "0", "-format"}, bannerText() + notFound + noDevice, 1},
        {{"-drive_index", "0", "-format", "1", "x"}, bannerText() + invalid + noDevice, 1},
        {{"a", "b", "-background_processing", "so"}, bannerText() + invalid + notFound + noDevice, 1},
        {{"-drive_index", "0", "-background_processing"}, bannerText() + notFound + noDevice, 1},
        {{"a", "b", "-background"}, lines({"Result: The feature specified is not supported."}) + noDevice, 1},
    };
    for (const Case& c : cases) {
        const ConsoleRun run = runFerrowWith(c.arguments, "y\n");
        std::string joined;
        for (const std::string& word : c.arguments) {
            joined += " [" + word + "]";
        }
        // The brackets keep word boundaries visible in a failure, as in " [-drive_index] [0]".
        EXPECT_EQ(run.out, c.out) << joined;
        EXPECT_EQ(run.err, "") << joined;
        EXPECT_EQ(run.exitStatus, c.exitStatus) << joined;
    }
}

}  // namespace
