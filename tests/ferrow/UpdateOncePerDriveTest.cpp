// Update-all on one Zezen drive that is listed more than once because its
// firmware is reached through more than one listed namespace: two namespaces
// of one controller (a kernel controller or a user-space driver socket), or
// two kernel controllers of one NVM subsystem that each show a namespace of
// their own. The firmware is sent once, through the first listed one; the
// other's block names the index that carried the update, and the exit status
// is that update's. Controllers that may be two drives are each updated.
#include <fcntl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace update_once_per_drive_test {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;

const std::string& model = ferrow_test::zezen::model;
const std::string& series = ferrow_test::zezen::series;
const std::string& firmware = ferrow_test::zezen::firmware;
const std::string& target = ferrow_test::zezen::target;
const std::string& serial = ferrow_test::zezen::serial;
const std::string nqn = "nqn.2026-01.test.vaxel:subsystem.one";

using ferrow_test::nvme_wire::chunkDwords;
using ferrow_test::nvme_wire::driverResetRequest;
using ferrow_test::nvme_wire::dword;
using ferrow_test::nvme_wire::firmwareDownload;
// Status code type 1 (command specific), code 07h: invalid firmware image.
constexpr int invalidFirmwareImage = 0x107;

const std::string offered = lines({rule, "Series:\t\t\t" + series, "Model:\t\t\t" + model,
                                   "Current Firmware:\t" + firmware, rule, "New Firmware:\t\t" + target, ""}) +
                            "The firmware update process can take 30 seconds to 2 minutes to complete.\n"
                            "Updating firmware...\n\n";
const std::string succeeded =
    "Firmware update successful.\n--> Firmware updated successfully. Please reboot the system.\n\n\n";
const std::string failed = "--> Firmware update failed.\n\n\n";
const std::string carriedByIndex0 =
    lines({rule, "Series:\t\t\t" + series, "Model:\t\t\t" + model, "Current Firmware:\t" + firmware, rule, ""}) +
    "--> Firmware update carried out through index 0 (same drive).\n\n\n";
const std::string question = "Proceed with the Firmware Update?";

enum class Layout {
    // nvme0 with namespaces 1 and 2: /dev/nvme0n1 and /dev/nvme0n2.
    kernelNamespaces,
    // The driver's controller socket nvme0 with namespace sockets nvme0n1
    // and nvme0n2.
    driverNamespaces,
    // nvme0 with namespace 1 and nvme1 with namespace 2, one model and
    // serial number; the kernel shows each controller's subsystem NQN.
    kernelControllers,
    // The driver's controller sockets nvme0 with namespace 1 and nvme1 with
    // namespace 2, one model and serial number; each reports its subsystem
    // NQN in its Identify Controller data.
    driverControllers,
};

struct Row {
    const char* name;
    Layout layout;
    // Each controller's subsystem NQN as the kernel shows it (without the
    // line break) or as the driver's controller reports it, and serial
    // number.
    std::string nqns[2];
    std::string serials[2];
    bool refuseCommit;
    // Whether the second listed namespace is the same drive as the first.
    bool sameDrive;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The simulated machine of a row.
class OncePerDriveMachine {
public:
    explicit OncePerDriveMachine(const Row& row) {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        const std::vector<morv::sim::SimNvmeNamespace> both{namespaceWith(1), namespaceWith(2)};
        switch (row.layout) {
        case Layout::kernelNamespaces:
            controllers.push_back(&rig.addNvmeDrive(0, both));
            break;
        case Layout::driverNamespaces:
            server = &rig.addDriverServer();
            controllers.push_back(&rig.addNvmeController(both));
            server->addController("nvme0", *controllers[0]);
            break;
        case Layout::kernelControllers:
            controllers.push_back(&rig.addNvmeDrive(0, {namespaceWith(1)}));
            controllers.push_back(&rig.addNvmeDrive(1, {namespaceWith(2)}));
            rig.tree().file("/sys/class/nvme/nvme0/subsysnqn", row.nqns[0] + "\n");
            rig.tree().file("/sys/class/nvme/nvme1/subsysnqn", row.nqns[1] + "\n");
            break;
        case Layout::driverControllers:
            server = &rig.addDriverServer();
            controllers.push_back(&rig.addNvmeController({namespaceWith(1)}));
            controllers.push_back(&rig.addNvmeController({namespaceWith(2)}));
            server->addController("nvme0", *controllers[0]);
            server->addController("nvme1", *controllers[1]);
            controllers[0]->identity().subsystemNqn = row.nqns[0];
            controllers[1]->identity().subsystemNqn = row.nqns[1];
            break;
        }
        for (size_t i = 0; i < controllers.size(); ++i) {
            morv::sim::SimNvmeController& controller = *controllers[i];
            controller.identity().modelNumber = model;
            controller.identity().serialNumber = row.serials[i];
            controller.identity().firmwareRevision = firmware;
            controller.identity().controllerId = static_cast<uint16_t>(i + 1);
            controller.setRevisionAfterCommit(target);
            if (row.refuseCommit) {
                controller.setReturnValue(true, 0x10, invalidFirmwareImage);
            }
            if (server == nullptr) {
                rig.tree().file(resetFile(i));
            }
        }
    }

    static morv::sim::SimNvmeNamespace namespaceWith(uint32_t nsid) {
        morv::sim::SimNvmeNamespace space;
        space.nsid = nsid;
        return space;
    }

    static std::string resetFile(size_t controller) {
        return "/sys/class/nvme/nvme" + std::to_string(controller) + "/reset_controller";
    }

    // Whether a message to the driver went to the controller's socket or
    // one of its namespace sockets.
    static bool toController(const morv::sim::FakeDriverServer::Message& message, size_t index) {
        const std::string socket = "/var/tmp/qrel/dev/nvme" + std::to_string(index);
        return message.socket == socket || message.socket.rfind(socket + "n", 0) == 0;
    }

    // Firmware Image Download commands the controller received, through
    // any of its nodes or sockets.
    size_t downloads(size_t index) const {
        size_t count = 0;
        if (server != nullptr) {
            for (const auto& message : server->messages()) {
                count += message.opcode == firmwareDownload && toController(message, index);
            }
            return count;
        }
        const morv::sim::SimNvmeController& controller = *controllers[index];
        count += morv::sim::nvmeAdminCalls(*controllers[index]->node(0), firmwareDownload).size();
        for (const morv::sim::SimNvmeNamespace& space : controller.namespaces()) {
            count += morv::sim::nvmeAdminCalls(*controllers[index]->node(space.nsid), firmwareDownload).size();
        }
        return count;
    }

    // Controller resets asked for: writes to the kernel's reset file, or the
    // driver's own reset request.
    unsigned resets(size_t index) {
        unsigned count = 0;
        if (server != nullptr) {
            for (const auto& message : server->messages()) {
                count += message.request == driverResetRequest && toController(message, index);
            }
            EXPECT_EQ(count, controllers[index]->resets());
            return count;
        }
        for (const auto& open : rig.platform().opens()) {
            count += open.path == resetFile(index) && (open.flags & O_ACCMODE) != O_RDONLY && open.result >= 0;
        }
        return count;
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    std::vector<morv::sim::SimNvmeController*> controllers;
    morv::sim::FakeDriverServer* server = nullptr;
};

class UpdateOncePerDrive : public ::testing::TestWithParam<Row>, protected OncePerDriveMachine {
protected:
    UpdateOncePerDrive() : OncePerDriveMachine(GetParam()) {}
};

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST_P(UpdateOncePerDrive, FirmwareIsSentOncePerDrive) {
    const Row& row = GetParam();
    const size_t chunks = (bundledImage(target).size() + chunkDwords * dword - 1) / (chunkDwords * dword);
    ASSERT_GT(chunks, 1u);

    // A second question would be answered yes as well.
    const ConsoleRun run = runFerrowWith({}, "y\ny\n");

    const std::string first = offered + (row.refuseCommit ? failed : succeeded);
    const std::string second = row.sameDrive ? carriedByIndex0 : first;
    EXPECT_EQ(run.out, bannerText() + first + second);
    EXPECT_EQ(occurrences(run.err, question), row.sameDrive ? 1u : 2u);
    EXPECT_EQ(run.exitStatus, row.refuseCommit ? 1 : 0);

    const unsigned updates = row.sameDrive ? 1 : 2;
    size_t allDownloads = 0;
    size_t allCommits = 0;
    unsigned allResets = 0;
    for (size_t i = 0; i < controllers.size(); ++i) {
        allDownloads += downloads(i);
        allCommits += controllers[i]->firmwareCommits().size();
        allResets += resets(i);
    }
    EXPECT_EQ(allDownloads, updates * chunks);
    EXPECT_EQ(allCommits, updates);
    EXPECT_EQ(allResets, row.refuseCommit ? 0u : updates);
    // Everything went through the first controller, unless the second may
    // be another drive.
    EXPECT_EQ(downloads(0), (controllers.size() == 1 ? updates : 1u) * chunks);
    EXPECT_EQ(controllers[0]->firmwareCommits().size(), controllers.size() == 1 ? updates : 1u);
    if (row.layout == Layout::driverControllers && row.sameDrive) {
        // Every question went out before the first update: the second
        // controller hears nothing once the first one's download has begun.
        bool updating = false;
        for (const auto& message : server->messages()) {
            updating = updating || message.opcode == firmwareDownload;
            EXPECT_FALSE(updating && toController(message, 1)) << message.socket << " opcode " << message.opcode;
        }
    }
}

const std::string zeroNqn(8, '\0');
const std::string otherSerial = "VXZ0000000000000000G";

const std::vector<Row> rows{
    {"KernelNamespacesUpdated", Layout::kernelNamespaces, {}, {serial}, false, true},
    {"KernelNamespacesFailed", Layout::kernelNamespaces, {}, {serial}, true, true},
    {"DriverNamespacesUpdated", Layout::driverNamespaces, {}, {serial}, false, true},
    {"DriverNamespacesFailed", Layout::driverNamespaces, {}, {serial}, true, true},
    {"SubsystemControllersUpdated", Layout::kernelControllers, {nqn, nqn}, {serial, serial}, false, true},
    {"SubsystemControllersFailed", Layout::kernelControllers, {nqn, nqn}, {serial, serial}, true, true},
    // What may be two drives is updated twice.
    {"OtherNqn", Layout::kernelControllers, {nqn, nqn + ".other"}, {serial, serial}, false, false},
    {"NoNqn", Layout::kernelControllers, {"", ""}, {serial, serial}, false, false},
    {"ZeroNqn", Layout::kernelControllers, {zeroNqn, zeroNqn}, {serial, serial}, false, false},
    {"OtherSerial", Layout::kernelControllers, {nqn, nqn}, {serial, otherSerial}, false, false},
    {"BlankSerial", Layout::kernelControllers, {nqn, nqn}, {"", ""}, false, false},
    {"DriverSubsystemControllersUpdated", Layout::driverControllers, {nqn, nqn}, {serial, serial}, false, true},
    {"DriverSubsystemControllersFailed", Layout::driverControllers, {nqn, nqn}, {serial, serial}, true, true},
    {"DriverOtherNqn", Layout::driverControllers, {nqn, nqn + ".other"}, {serial, serial}, false, false},
    {"DriverNoNqn", Layout::driverControllers, {"", ""}, {serial, serial}, false, false},
    {"DriverOtherSerial", Layout::driverControllers, {nqn, nqn}, {serial, otherSerial}, false, false},
    {"DriverZeroNqn", Layout::driverControllers, {zeroNqn, zeroNqn}, {serial, serial}, false, false},
    {"DriverFFhNqn", Layout::driverControllers, {std::string(256, '\xFF'), std::string(256, '\xFF')}, {serial, serial},
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, UpdateOncePerDrive, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// Two controllers of the user-space driver in one NVM subsystem: when the
// second does not answer the Identify Controller that asks for its
// subsystem, nothing tells that it reaches the first one's drive, and it is
// updated on its own.
TEST(UpdateOncePerDriveFaults, ADriverControllerThatDoesNotTellItsSubsystemIsUpdatedOnItsOwn) {
    using Kind = morv::sim::FakeDriverServer::FaultKind;
    using ferrow_test::nvme_wire::adminRequest;
    using ferrow_test::nvme_wire::identify;
    const Row pair{"DriverPair", Layout::driverControllers, {nqn, nqn}, {serial, serial}, false, true};

    // Without a fault, the subsystem question is the last Identify the
    // second controller gets (on the socket it goes through): its namespace
    // is then sent nothing.
    size_t identifies = 0;
    std::string socket;
    {
        OncePerDriveMachine clean(pair);
        const ConsoleRun run = runFerrowWith({}, "y\ny\n");
        ASSERT_EQ(run.out, bannerText() + offered + succeeded + carriedByIndex0);
        for (const auto& message : clean.server->messages()) {
            if (message.opcode == identify && OncePerDriveMachine::toController(message, 1)) {
                socket = message.socket;
            }
        }
        for (const auto& message : clean.server->messages()) {
            identifies += message.opcode == identify && message.socket == socket;
        }
        ASSERT_GT(identifies, 0u);
    }

    const struct {
        const char* name;
        Kind kind;
        int64_t value;
    } faults[] = {
        {"refused", Kind::negativeResult, -EIO},
        {"reply cut after its header", Kind::closeAfterHeader, 0},
        {"reply for another request", Kind::wrongEcho, 0x1234},
        {"connection closed while asking", Kind::closeMidRequest, 0},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        OncePerDriveMachine machine(pair);
        machine.server->scriptFault(adminRequest, {fault.kind, fault.value, identify,
                                                   static_cast<unsigned>(identifies - 1), socket});

        const ConsoleRun run = runFerrowWith({}, "y\ny\n");

        EXPECT_EQ(run.out, bannerText() + offered + succeeded + offered + succeeded);
        EXPECT_EQ(run.exitStatus, 0);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(machine.controllers[i]->firmwareCommits().size(), 1u) << i;
            EXPECT_EQ(machine.resets(i), 1u) << i;
        }
    }
}

}  // namespace update_once_per_drive_test
