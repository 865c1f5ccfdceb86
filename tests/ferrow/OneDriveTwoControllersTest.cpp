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

const std::string& twinModel = ferrow_test::zezen::model;
const std::string& twinSeries = ferrow_test::zezen::series;
const std::string& twinFirmware = ferrow_test::zezen::firmware;
const std::string& twinTarget = ferrow_test::zezen::target;
const std::string& twinSerial = ferrow_test::zezen::serial;
const std::string twinNqn = "nqn.2026-01.test.vaxel:subsystem.twin";
using ferrow_test::nvme_wire::driverResetRequest;
using ferrow_test::nvme_wire::firmwareCommit;
using ferrow_test::nvme_wire::firmwareDownload;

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

    // An accepted update ran through `updated` alone: the console tells of
    // its success, `updated` holds the image, its commit and the one reset,
    // and `untouched` saw nothing of it.
    void expectUpdateThroughOnly(const ConsoleRun& run, morv::sim::SimNvmeController& updated,
                                 morv::sim::SimNvmeController& untouched) {
        EXPECT_EQ(run.out, bannerText() +
                               lines({rule, "Series:\t\t\t" + twinSeries, "Model:\t\t\t" + twinModel,
                                      "Current Firmware:\t" + twinFirmware, rule, "New Firmware:\t\t" + twinTarget,
                                      ""}) +
                               "The firmware update process can take 30 seconds to 2 minutes to complete.\n"
                               "Updating firmware...\n\n"
                               "Firmware update successful.\n"
                               "--> Firmware updated successfully. Please reboot the system.\n\n\n");
        EXPECT_EQ(run.exitStatus, 0);
        std::vector<uint8_t> padded = bundledImage(twinTarget);
        padded.resize((padded.size() + 3) / 4 * 4, 0);
        EXPECT_EQ(updated.firmwareImage(), padded);
        EXPECT_EQ(updated.firmwareCommits().size(), 1u);
        EXPECT_TRUE(untouched.firmwareImage().empty());
        EXPECT_TRUE(untouched.firmwareCommits().empty());
        EXPECT_EQ(untouched.resets(), 0u);
        const bool throughFirst = &updated == first;
        if (GetParam() == TwinRoute::kernelNodes) {
            EXPECT_EQ(resetRequest("nvme0"), throughFirst ? "1\n" : "");
            EXPECT_EQ(resetRequest("nvme1"), throughFirst ? "" : "1\n");
        } else {
            EXPECT_EQ(updated.resets(), 1u);
            const std::string socketPrefix = throughFirst ? "/var/tmp/qrel/dev/nvme0" : "/var/tmp/qrel/dev/nvme1";
            unsigned resets = 0;
            for (const auto& message : server->messages()) {
                const bool update =
                    message.request == driverResetRequest || message.opcode == firmwareCommit ||
                    message.opcode == firmwareDownload;
                if (update) {
                    EXPECT_EQ(message.socket.rfind(socketPrefix, 0), 0u) << message.socket;
                }
                resets += message.request == driverResetRequest;
            }
            EXPECT_EQ(resets, 1u);
        }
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
    const ConsoleRun run = runFerrowWith({}, "y\n");

    expectUpdateThroughOnly(run, *first, *second);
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

        const ConsoleRun run = runFerrowWith({}, "y\n");

        expectUpdateThroughOnly(run, *second, *first);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, OneDriveTwoControllers,
                         ::testing::Values(TwinRoute::kernelNodes, TwinRoute::driverSockets),
                         [](const auto& info) {
                             return std::string(info.param == TwinRoute::kernelNodes ? "KernelNodes"
                                                                                    : "DriverSockets");
                         });

}  // namespace one_drive_two_controllers_test
