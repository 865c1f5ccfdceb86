// One Zezen drive reached through two controllers of its NVM subsystem, each
// with a namespace node of its own: two kernel controllers with native
// multipath switched off (the kernel shows the subsystem's NQN for each), or
// two sockets of the user-space driver (each controller reports the NQN in
// Identify Controller). The drive is listed once, through its lowest node, and
// one update sends every command through that node's controller; when that
// node does not answer the listing, the other controller's node stands in.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "support/FakeCommands.h"

namespace one_drive_two_controllers_test {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;

const std::string twinModel = "VAXEL VZZ0800NUD2A1";
const std::string twinSeries = "Vaxel SSD DC P5620 Series";
const std::string twinFirmware = "QXZZ0110";
const std::string twinTarget = "QXZZ0200";
const std::string twinSerial = "VXZ0000000000000000F";
const std::string twinNqn = "nqn.2026-01.test.vaxel:subsystem.twin";
constexpr uint32_t twinDriverReset = 0x4E44;

enum class TwinRoute { kernelNodes, driverSockets };

class OneDriveTwoControllers : public ::testing::TestWithParam<TwinRoute> {
protected:
    OneDriveTwoControllers() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        if (GetParam() == TwinRoute::kernelNodes) {
            first = &rig.addNvmeDrive(0);
            second = &rig.addNvmeDrive(1);
            for (const char* controller : {"nvme0", "nvme1"}) {
                rig.tree().file(std::string("/sys/class/nvme/") + controller + "/subsysnqn", twinNqn + "\n");
                rig.tree().file(std::string("/sys/class/nvme/") + controller + "/reset_controller");
            }
            morv::sim::writeKernelSubsystem(rig.tree(), 0, twinNqn, {"nvme0", "nvme1"});
        } else {
            server = &rig.addDriverServer();
            first = &rig.addNvmeController();
            second = &rig.addNvmeController();
            server->addController("nvme0", *first);
            server->addController("nvme1", *second);
        }
        uint16_t controllerId = 1;
        for (morv::sim::SimNvmeController* each : {first, second}) {
            each->identity().modelNumber = twinModel;
            each->identity().serialNumber = twinSerial;
            each->identity().firmwareRevision = twinFirmware;
            each->identity().controllerId = controllerId++;
            each->identity().subsystemNqn = GetParam() == TwinRoute::driverSockets ? twinNqn : std::string();
            each->setRevisionAfterCommit(twinTarget);
        }
        if (GetParam() == TwinRoute::kernelNodes) {
            morv::sim::writeControllerAttributes(rig.tree(), "nvme0", *first);
            morv::sim::writeControllerAttributes(rig.tree(), "nvme1", *second);
        }
    }

    // The Identify Controller of the listing, the first that goes through
    // the lowest node once the scan has found the drive, is lost. Before it,
    // the first controller answers the tests of its two paths and, through
    // the driver, the finder's read of its identity.
    void loseFirstListingIdentify() {
        std::vector<int> errors(GetParam() == TwinRoute::kernelNodes ? 2 : 3, 0);
        errors.push_back(ETIMEDOUT);
        first->queueErrors(true, 0x06, errors);
    }

    std::string resetRequest(const char* controller) {
        std::ifstream file(rig.tree().real(std::string("/sys/class/nvme/") + controller + "/reset_controller"));
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    morv::sim::SimNvmeController* first = nullptr;
    morv::sim::SimNvmeController* second = nullptr;
    morv::sim::FakeDriverServer* server = nullptr;
};

TEST_P(OneDriveTwoControllers, IsListedOnce) {
    const ConsoleRun run = runFerrowWith({"-drive_list"});

    EXPECT_EQ(run.out, bannerText() + lines({rule, "Series:\t\t\t" + twinSeries, "Model:\t\t\t" + twinModel,
                                             "Index:\t\t\t0", "Current Firmware:\t" + twinFirmware, rule}));
    EXPECT_EQ(run.exitStatus, 0);
}

TEST_P(OneDriveTwoControllers, UpdateGoesThroughOneController) {
    const std::vector<uint8_t> image = bundledImage(twinTarget);

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_EQ(run.out, bannerText() +
                           lines({rule, "Series:\t\t\t" + twinSeries, "Model:\t\t\t" + twinModel,
                                  "Current Firmware:\t" + twinFirmware, rule, "New Firmware:\t\t" + twinTarget, ""}) +
                           "The firmware update process can take 30 seconds to 2 minutes to complete.\n"
                           "Updating firmware...\n\n"
                           "Firmware update successful.\n"
                           "--> Firmware updated successfully. Please reboot the system.\n\n\n");
    EXPECT_EQ(run.exitStatus, 0);
    std::vector<uint8_t> padded = image;
    padded.resize((image.size() + 3) / 4 * 4, 0);
    EXPECT_EQ(first->firmwareImage(), padded);
    EXPECT_EQ(first->firmwareCommits().size(), 1u);
    // The other controller saw nothing of the update.
    EXPECT_TRUE(second->firmwareImage().empty());
    EXPECT_TRUE(second->firmwareCommits().empty());
    EXPECT_EQ(second->resets(), 0u);
    if (GetParam() == TwinRoute::kernelNodes) {
        EXPECT_EQ(resetRequest("nvme0"), "1\n");
        EXPECT_EQ(resetRequest("nvme1"), "");
    } else {
        unsigned resets = 0;
        for (const auto& message : server->messages()) {
            const bool update = message.request == twinDriverReset || message.opcode == 0x10 || message.opcode == 0x11;
            if (update) {
                EXPECT_EQ(message.socket.rfind("/var/tmp/qrel/dev/nvme0", 0), 0u) << message.socket;
            }
            resets += message.request == twinDriverReset;
        }
        EXPECT_EQ(resets, 1u);
        EXPECT_EQ(first->resets(), 1u);
    }
}

// When the lowest node does not answer the listing's Identify, the drive is
// listed through its other controller, and an update goes there alone.
TEST_P(OneDriveTwoControllers, KeptNodeThatDoesNotAnswerGivesWayToTheOtherController) {
    {
        SCOPED_TRACE("listing");
        loseFirstListingIdentify();

        const ConsoleRun run = runFerrowWith({"-drive_list"});

        EXPECT_EQ(run.out, bannerText() + lines({rule, "Series:\t\t\t" + twinSeries, "Model:\t\t\t" + twinModel,
                                                 "Index:\t\t\t0", "Current Firmware:\t" + twinFirmware, rule}));
        EXPECT_EQ(run.exitStatus, 0);
    }
    {
        SCOPED_TRACE("update");
        loseFirstListingIdentify();
        const std::vector<uint8_t> image = bundledImage(twinTarget);

        const ConsoleRun run = runFerrowWith({}, "y\n");

        EXPECT_EQ(run.out, bannerText() +
                               lines({rule, "Series:\t\t\t" + twinSeries, "Model:\t\t\t" + twinModel,
                                      "Current Firmware:\t" + twinFirmware, rule, "New Firmware:\t\t" + twinTarget,
                                      ""}) +
                               "The firmware update process can take 30 seconds to 2 minutes to complete.\n"
                               "Updating firmware...\n\n"
                               "Firmware update successful.\n"
                               "--> Firmware updated successfully. Please reboot the system.\n\n\n");
        EXPECT_EQ(run.exitStatus, 0);
        std::vector<uint8_t> padded = image;
        padded.resize((image.size() + 3) / 4 * 4, 0);
        EXPECT_EQ(second->firmwareImage(), padded);
        EXPECT_EQ(second->firmwareCommits().size(), 1u);
        EXPECT_TRUE(first->firmwareImage().empty());
        EXPECT_TRUE(first->firmwareCommits().empty());
        EXPECT_EQ(first->resets(), 0u);
        if (GetParam() == TwinRoute::kernelNodes) {
            EXPECT_EQ(resetRequest("nvme0"), "");
            EXPECT_EQ(resetRequest("nvme1"), "1\n");
        } else {
            EXPECT_EQ(second->resets(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, OneDriveTwoControllers,
                         ::testing::Values(TwinRoute::kernelNodes, TwinRoute::driverSockets),
                         [](const auto& info) {
                             return std::string(info.param == TwinRoute::kernelNodes ? "KernelNodes"
                                                                                    : "DriverSockets");
                         });

}  // namespace one_drive_two_controllers_test
