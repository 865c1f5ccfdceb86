// ferrow's console flows on drives reached in ways that go wrong at the
// kernel or driver boundary: one namespace behind two controllers, and a
// user-space driver that never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class KernelBoundary : public ::testing::Test {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }
};

// A Vaxel drive whose one namespace two controllers reach (native
// multipath): listed once, and one update's download chunks, commit, reset
// and re-identification all go to the first controller through its own node.
TEST_F(KernelBoundary, DriveBehindTwoControllersIsListedAndUpdatedOnce) {
    morv::sim::Rig rig;
    morv::test::FakeCommands programs;
    programs.add("lsb_release", "Distributor ID:\tUbuntu\n");
    programs.add("uname", "5.15.0-91-generic\n");
    auto controllers = rig.addSharedNamespace(0, 1);
    for (morv::sim::SimNvmeController* controller : {controllers.first, controllers.second}) {
        controller->identity().modelNumber = "VAXEL VFR0480ASD3A1";
        controller->identity().serialNumber = "VXU0000000000000000A";
        controller->identity().firmwareRevision = "QXVX0110";
        // After the commit and the reset the drive runs the new image.
        controller->setRevisionAfterCommit("QXVX0300");
    }

    const ConsoleRun list = runFerrowWith({"-drive_list"});
    EXPECT_EQ(occurrences(list.out, "Model:\t\t\tVAXEL VFR0480ASD3A1\n"), 1u) << list.out;
    EXPECT_EQ(occurrences(list.out, "Index:\t\t\t0\n"), 1u) << list.out;
    EXPECT_EQ(list.exitStatus, 0);

    const ConsoleRun update = runFerrowWith({}, "y\ny\n");
    EXPECT_EQ(occurrences(update.out, "New Firmware:\t\tQXVX0300\n"), 1u) << update.out;
    EXPECT_EQ(occurrences(update.out, "Firmware update successful.\n"), 1u) << update.out;
    EXPECT_EQ(update.exitStatus, 0);

    morv::sim::SimNvmeController& first = *controllers.first;
    morv::sim::SimNvmeController& second = *controllers.second;
    EXPECT_EQ(first.firmwareImage(), bundledImage("QXVX0300"));
    EXPECT_EQ(first.firmwareCommits().size(), 1u);
    EXPECT_EQ(first.resets(), 1u);
    EXPECT_TRUE(second.firmwareImage().empty());
    EXPECT_TRUE(second.firmwareCommits().empty());
    EXPECT_EQ(second.resets(), 0u);
}

// A user-space driver that takes a request and never answers costs one
// time-out: the listing ends, without the drive it could not reach.
TEST_F(KernelBoundary, SilentDriverDoesNotHangTheListing) {
    morv::sim::Rig rig;
    morv::sim::FakeDriverServer& server = rig.addDriverServer();
    morv::sim::SimNvmeController& controller = rig.addNvmeController();
    controller.identity().modelNumber = "VAXEL VFR0480ASD3A1";
    server.addController("nvme0", controller);
    server.scriptFault(0xC0484E41u, {morv::sim::FakeDriverServer::FaultKind::silent, 0});

    const auto start = std::chrono::steady_clock::now();
    const ConsoleRun run = runFerrowWith({"-drive_list"});
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(run.out, bannerText() + "No Vaxel devices found.\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_LT(elapsed, std::chrono::seconds(20));
}

}  // namespace
