// Update-all on one Zezen drive that is listed more than once because its
// firmware is reached through more than one listed namespace: two namespaces
// of one controller (a kernel controller or a user-space driver socket), or
// two kernel controllers of one NVM subsystem that each show a namespace of
// their own. The firmware is sent once, through the first listed one; the
// other's block names the index that carried the update, and the exit status
// is that update's. Controllers that may be two drives are each updated.
#include <fcntl.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "support/FakeCommands.h"

namespace update_once_per_drive_test {

using ferrow_test::bannerText;
using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::noteLine;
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
    // The driver's controller socket nvme0 with namespace socket nvme0n1
    // alone.
    driverOneNamespace,
    // nvme0 with namespace 1 and nvme1 with namespace 2; the kernel shows
    // each controller's serial and model numbers and subsystem NQN, and
    // puts controllers of one NQN in one subsystem entry.
    kernelControllers,
    // The driver's controller sockets nvme0 with namespace 1 and nvme1 with
    // namespace 2; each reports its serial and model numbers and subsystem
    // NQN in its Identify Controller data.
    driverControllers,
    // The driver's controller sockets nvme0 and nvme1, each with namespace
    // 1 of one drive that reports no NQN but one NGUID and EUI64.
    driverSharedNamespace,
    // The driver's controller sockets nvme0 and nvme1, each with namespace
    // 1 of a drive of its own: both report no NQN, and each namespace has
    // an NGUID and EUI64 of its own.
    driverOwnNamespaces,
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
    // Each controller's model number.
    std::string models[2] = {model, model};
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
        case Layout::driverOneNamespace:
            server = &rig.addDriverServer();
            controllers.push_back(&rig.addNvmeController(
                row.layout == Layout::driverNamespaces ? both : std::vector<morv::sim::SimNvmeNamespace>{both[0]}));
            server->addController("nvme0", *controllers[0]);
            break;
        case Layout::kernelControllers:
            controllers.push_back(&rig.addNvmeDrive(0, {namespaceWith(1)}));
            controllers.push_back(&rig.addNvmeDrive(1, {namespaceWith(2)}));
            rig.tree().file("/sys/class/nvme/nvme0/subsysnqn", row.nqns[0] + "\n");
            rig.tree().file("/sys/class/nvme/nvme1/subsysnqn", row.nqns[1] + "\n");
            if (row.nqns[0] == row.nqns[1]) {
                morv::sim::writeKernelSubsystem(rig.tree(), 0, row.nqns[0], {"nvme0", "nvme1"});
            } else {
                morv::sim::writeKernelSubsystem(rig.tree(), 0, row.nqns[0], {"nvme0"});
                morv::sim::writeKernelSubsystem(rig.tree(), 1, row.nqns[1], {"nvme1"});
            }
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
        case Layout::driverSharedNamespace:
        case Layout::driverOwnNamespaces:
            server = &rig.addDriverServer();
            controllers.push_back(&rig.addNvmeController({identifiedNamespace(0)}));
            controllers.push_back(
                &rig.addNvmeController({identifiedNamespace(row.layout == Layout::driverOwnNamespaces ? 1 : 0)}));
            server->addController("nvme0", *controllers[0]);
            server->addController("nvme1", *controllers[1]);
            break;
        }
        for (size_t i = 0; i < controllers.size(); ++i) {
            morv::sim::SimNvmeController& controller = *controllers[i];
            controller.identity().modelNumber = row.models[i];
            controller.identity().serialNumber = row.serials[i];
            controller.identity().firmwareRevision = firmware;
            controller.identity().controllerId = static_cast<uint16_t>(i + 1);
            controller.setRevisionAfterCommit(target);
            if (row.refuseCommit) {
                controller.setReturnValue(true, 0x10, invalidFirmwareImage);
            }
            if (server == nullptr) {
                rig.tree().file(resetFile(i));
                morv::sim::writeControllerAttributes(rig.tree(), "nvme" + std::to_string(i), controller);
            }
        }
    }

    static morv::sim::SimNvmeNamespace namespaceWith(uint32_t nsid) {
        morv::sim::SimNvmeNamespace space;
        space.nsid = nsid;
        return space;
    }

    // Namespace 1 of drive `unit`, with that drive's NGUID and EUI64.
    static morv::sim::SimNvmeNamespace identifiedNamespace(uint8_t unit) {
        morv::sim::SimNvmeNamespace space = namespaceWith(1);
        space.namespaceGuid = {0x5A, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                               0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, static_cast<uint8_t>(0x01 + unit)};
        space.extendedUniqueId = {0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, static_cast<uint8_t>(0x07 + unit)};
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
// A serial number with room for one more byte in its field, and serial and
// model numbers that differ from it (and from the model) only in bytes the
// listing's display leaves out: the listing shows two drives.
const std::string shortSerial = serial.substr(0, 19);
const std::string serialLineFeed = shortSerial + "\n";
const std::string serialLeadingSpace = " " + shortSerial;
const std::string serialControlByte = shortSerial.substr(0, 10) + "\x01" + shortSerial.substr(10);
const std::string modelLineFeed = model + "\n";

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
    {"KernelShortSerials", Layout::kernelControllers, {nqn, nqn}, {shortSerial, shortSerial}, false, true},
    {"KernelSerialLineFeed", Layout::kernelControllers, {nqn, nqn}, {shortSerial, serialLineFeed}, false, false},
    {"KernelSerialLeadingSpace", Layout::kernelControllers, {nqn, nqn}, {shortSerial, serialLeadingSpace}, false,
     false},
    {"KernelSerialControlByte", Layout::kernelControllers, {nqn, nqn}, {shortSerial, serialControlByte}, false,
     false},
    {"KernelModelLineFeed", Layout::kernelControllers, {nqn, nqn}, {serial, serial}, false, false,
     {model, modelLineFeed}},
    {"DriverSubsystemControllersUpdated", Layout::driverControllers, {nqn, nqn}, {serial, serial}, false, true},
    {"DriverSubsystemControllersFailed", Layout::driverControllers, {nqn, nqn}, {serial, serial}, true, true},
    {"DriverOtherNqn", Layout::driverControllers, {nqn, nqn + ".other"}, {serial, serial}, false, false},
    {"DriverNoNqn", Layout::driverControllers, {"", ""}, {serial, serial}, false, false},
    {"DriverOtherSerial", Layout::driverControllers, {nqn, nqn}, {serial, otherSerial}, false, false},
    {"DriverZeroNqn", Layout::driverControllers, {zeroNqn, zeroNqn}, {serial, serial}, false, false},
    {"DriverFFhNqn", Layout::driverControllers, {std::string(256, '\xFF'), std::string(256, '\xFF')}, {serial, serial},
     false, false},
    {"DriverShortSerials", Layout::driverControllers, {nqn, nqn}, {shortSerial, shortSerial}, false, true},
    {"DriverSerialLineFeed", Layout::driverControllers, {nqn, nqn}, {shortSerial, serialLineFeed}, false, false},
    {"DriverSerialLeadingSpace", Layout::driverControllers, {nqn, nqn}, {shortSerial, serialLeadingSpace}, false,
     false},
    {"DriverSerialControlByte", Layout::driverControllers, {nqn, nqn}, {shortSerial, serialControlByte}, false,
     false},
    {"DriverModelLineFeed", Layout::driverControllers, {nqn, nqn}, {serial, serial}, false, false,
     {model, modelLineFeed}},
    {"DriverNoNqnOtherNamespaceIdentifiers", Layout::driverOwnNamespaces, {}, {serial, serial}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, UpdateOncePerDrive, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// The reads that tell two controllers of the user-space driver apart are each
// asked a second time when the reply is refused, lost, garbled, cut or late.
// Two controllers of one NVM subsystem (namespace 1 on one, 2 on the other):
// when update-all's Identify Controller to the second fails once, the second
// asking tells, and the drive is updated once; when it fails twice, nothing
// tells that the second reaches the first one's drive, and it is offered its
// update on its own, but its identity, read again right before the update,
// tells: it is sent nothing. Two controllers of one namespace whose drive reports no NQN: when
// the listing's read of the second fails twice, the second is listed apart,
// and update-all's own question (Identify Namespace: one NGUID and EUI64)
// finds it is the same drive.
using Kind = morv::sim::FakeDriverServer::FaultKind;

struct FaultRow {
    const char* name;
    Layout layout;
    Kind kind;
    int64_t value;
    // Consecutive exchanges that get the fault.
    unsigned times;
    // Whether the second is offered its update; it is never sent it.
    bool asked;
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

class UpdateOncePerDriveFaults : public ::testing::TestWithParam<FaultRow> {
protected:
    // The pair of controllers of the row, without a fault.
    static Row pair(const FaultRow& row) {
        const bool withNqn = row.layout == Layout::driverControllers;
        return Row{row.name, row.layout, {withNqn ? nqn : "", withNqn ? nqn : ""}, {serial, serial}, false, true};
    }
};

TEST_P(UpdateOncePerDriveFaults, EachReadIsAskedTwiceAtMost) {
    using ferrow_test::nvme_wire::adminRequest;
    using ferrow_test::nvme_wire::identify;
    const FaultRow& row = GetParam();
    const size_t chunks = (bundledImage(target).size() + chunkDwords * dword - 1) / (chunkDwords * dword);

    // Without a fault, the read that tells the second controller's drive
    // (update-all's question to it, or the listing's last read of it when
    // the listing joins the two) is the last Identify it gets on the socket
    // it goes through.
    size_t identifies = 0;
    std::string socket;
    {
        OncePerDriveMachine clean(pair(row));
        const ConsoleRun run = runFerrowWith({}, "y\ny\n");
        ASSERT_EQ(run.out, bannerText() + offered + succeeded +
                               (row.layout == Layout::driverControllers ? carriedByIndex0 : std::string()));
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

    OncePerDriveMachine machine(pair(row));
    for (unsigned time = 0; time < row.times; ++time) {
        machine.server->scriptFault(adminRequest,
                                    {row.kind, row.value, identify, static_cast<unsigned>(identifies - 1), socket});
    }
    // A silent driver costs a moment, not the full wait.
    machine.server->onSilence([&machine](bool silent) { machine.rig.platform().limitPollWaits(silent ? 300 : 0); });

    const ConsoleRun run = runFerrowWith({}, "y\ny\n");

    const std::string askedThenCarried =
        lines({rule, "Series:\t\t\t" + series, "Model:\t\t\t" + model, "Current Firmware:\t" + firmware, rule,
               "New Firmware:\t\t" + target, "", ""}) +
        "--> Firmware update carried out through index 0 (same drive).\n\n\n";
    EXPECT_EQ(run.out, bannerText() + offered + succeeded + (row.asked ? askedThenCarried : carriedByIndex0));
    EXPECT_EQ(occurrences(run.err, question), row.asked ? 2u : 1u);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(machine.downloads(0), chunks);
    EXPECT_EQ(machine.downloads(1), 0u);
    EXPECT_EQ(machine.controllers[0]->firmwareCommits().size(), 1u);
    EXPECT_EQ(machine.controllers[1]->firmwareCommits().size(), 0u);
    EXPECT_EQ(machine.resets(0), 1u);
    EXPECT_EQ(machine.resets(1), 0u);
}

const FaultRow faultRows[] = {
    {"QuestionRefusedOnce", Layout::driverControllers, Kind::negativeResult, -EIO, 1, false},
    {"QuestionLostOnce", Layout::driverControllers, Kind::closeMidRequest, 0, 1, false},
    {"QuestionGarbledOnce", Layout::driverControllers, Kind::wrongEcho, 0x1234, 1, false},
    {"QuestionCutOnce", Layout::driverControllers, Kind::closeAfterHeader, 0, 1, false},
    {"QuestionLateOnce", Layout::driverControllers, Kind::silent, 0, 1, false},
    {"QuestionRefusedTwice", Layout::driverControllers, Kind::negativeResult, -EIO, 2, true},
    {"QuestionLostTwice", Layout::driverControllers, Kind::closeMidRequest, 0, 2, true},
    {"QuestionGarbledTwice", Layout::driverControllers, Kind::wrongEcho, 0x1234, 2, true},
    {"QuestionCutTwice", Layout::driverControllers, Kind::closeAfterHeader, 0, 2, true},
    {"QuestionLateTwice", Layout::driverControllers, Kind::silent, 0, 2, true},
    {"NoNqnListingReadCutTwice", Layout::driverSharedNamespace, Kind::closeAfterHeader, 0, 2, false},
    {"NoNqnListingReadLateTwice", Layout::driverSharedNamespace, Kind::silent, 0, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, UpdateOncePerDriveFaults, ::testing::ValuesIn(faultRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Two drives, A (nvme0, namespace 1) and B (nvme1, namespace 2), each offered
// its update. While A's question waits, what answers under B's names
// changes: the driver ends and starts again with another drive under them,
// or a second path of A, or B itself; the kernel gives B's controller name
// to another drive. Right before B's first firmware command, its
// controller's identity and firmware revision are read again: another drive
// is sent nothing and B's block fails; a second path of A is sent nothing
// and B's block names the update that carried it; B itself is updated.
namespace after_answer {

namespace wire = ferrow_test::nvme_wire;

const std::string otherModel = "VAXEL VLA0480ASE3A1";
const std::string otherModelSerial = "VXL0000000000000000B";
const std::string otherModelFirmware = "QXLA0110";
const std::string otherNqn = nqn + ".other";
const std::string driverSocket = "/var/tmp/qrel/dev/";

// carried: B's names answer as A, which was updated: they are sent nothing
// and B's block names A's update, but B, which the user was asked about, is
// updated nowhere, so the run fails.
enum class Outcome { updated, refused, carried };

struct ChangeRow {
    const char* name;
    Layout layout;
    // What happens to B's names while A's question waits.
    std::function<void(OncePerDriveMachine&)> change;
    Outcome outcome;
    // The line on standard error (without "<program>: "); empty: none.
    std::string note;
    // B's subsystem NQN; without one, the namespace's NGUID and EUI64 tell
    // the drive (none in the driverControllers layout).
    std::string nqnOfB = otherNqn;
    // B's serial number; A's makes the identity alone tell B from A.
    std::string serialOfB = otherSerial;
};

void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

Row twoDrives(const ChangeRow& row) {
    return Row{"", row.layout, {nqn, row.nqnOfB}, {serial, row.serialOfB}, false, false};
}

// A new controller of the driver under B's names, with namespace 2.
morv::sim::SimNvmeController& restartB(OncePerDriveMachine& m, const std::string& model, const std::string& serialNumber,
                                       const std::string& revision, const std::string& subsystemNqn) {
    morv::sim::SimNvmeController& now = m.rig.addNvmeController({OncePerDriveMachine::namespaceWith(2)});
    now.identity().modelNumber = model;
    now.identity().serialNumber = serialNumber;
    now.identity().firmwareRevision = revision;
    now.identity().subsystemNqn = subsystemNqn;
    now.identity().controllerId = 3;
    now.setRevisionAfterCommit(target);
    m.controllers.push_back(&now);
    m.server->replaceController("nvme1", now);
    return now;
}

// The kernel's nvme1 now shows another drive: its Identify data and sysfs.
void renameKernelB(OncePerDriveMachine& m, const std::string& model, const std::string& serialNumber,
                   const std::string& revision) {
    m.controllers[1]->identity().modelNumber = model;
    m.controllers[1]->identity().serialNumber = serialNumber;
    m.controllers[1]->identity().firmwareRevision = revision;
    morv::sim::writeControllerAttributes(m.rig.tree(), "nvme1", *m.controllers[1]);
}

// The kernel puts nvme1 in A's subsystem entry, with A's NQN.
void joinKernelBToA(OncePerDriveMachine& m) {
    ASSERT_EQ(std::remove(m.rig.tree().real("/sys/class/nvme-subsystem/nvme-subsys1/nvme1").c_str()), 0);
    morv::sim::writeKernelSubsystem(m.rig.tree(), 0, nqn, {"nvme1"});
    m.rig.tree().file("/sys/class/nvme/nvme1/subsysnqn", nqn + "\n");
}

const std::string bAsked =
    lines({rule, "Series:\t\t\t" + series, "Model:\t\t\t" + model, "Current Firmware:\t" + firmware, rule,
           "New Firmware:\t\t" + target, ""});
const std::string listedB = "serial " + otherSerial + " model " + model;
// B listed with A's serial and model numbers.
const std::string listedTwinOfA = "serial " + serial + " model " + model;

const ChangeRow changeRows[] = {
    {"DriverAnotherModel", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, otherModel, otherModelSerial, otherModelFirmware, otherNqn); },
     Outcome::refused,
     driverSocket + "nvme1n2 now answers as serial " + otherModelSerial + " model " + otherModel +
         ", not the drive that was listed (" + listedB + "); nothing was sent to it"},
    {"DriverSecondPathOfA", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, model, serial, firmware, nqn); }, Outcome::carried,
     driverSocket + "nvme1n2 now answers as the drive updated through index 0, not the drive that was listed (" +
         listedB + "); nothing was sent to it"},
    {"DriverSameDriveRestarted", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, model, otherSerial, firmware, otherNqn); }, Outcome::updated, ""},
    {"DriverOtherRevision", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, model, otherSerial, target, otherNqn); }, Outcome::refused,
     driverSocket + "nvme1n2 now reports firmware revision " + target + ", not " + firmware +
         " as listed; nothing was sent to it"},
    {"DriverOtherNqn", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, model, otherSerial, firmware, nqn + ".third"); }, Outcome::refused,
     driverSocket + "nvme1n2 now reports subsystem NQN " + nqn + ".third, not " + otherNqn +
         " as listed; nothing was sent to it"},
    {"DriverOtherNamespaceIdentifiers", Layout::driverControllers,
     [](OncePerDriveMachine& m) {
         restartB(m, model, otherSerial, firmware, "").setNamespaces({[] {
             morv::sim::SimNvmeNamespace space = OncePerDriveMachine::namespaceWith(2);
             space.namespaceGuid = {0x5A, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                                    0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x02};
             return space;
         }()});
     },
     Outcome::refused,
     driverSocket +
         "nvme1n2 now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed; nothing "
         "was sent to it",
     ""},
    {"DriverSocketsGone",
     Layout::driverControllers,
     [](OncePerDriveMachine& m) {
         for (const char* name : {"nvme1", "nvme1n2"}) {
             ASSERT_EQ(std::remove(m.rig.tree().real(driverSocket + name).c_str()), 0);
         }
     },
     Outcome::refused,
     driverSocket + "nvme1n2 did not answer when its identity was read again; nothing was sent to it"},
    {"KernelAnotherModel", Layout::kernelControllers,
     [](OncePerDriveMachine& m) { renameKernelB(m, otherModel, otherModelSerial, otherModelFirmware); },
     Outcome::refused,
     "/dev/nvme1n2 now answers as serial " + otherModelSerial + " model " + otherModel +
         ", not the drive that was listed (" + listedB + "); nothing was sent to it"},
    {"KernelSecondPathOfA", Layout::kernelControllers,
     [](OncePerDriveMachine& m) {
         renameKernelB(m, model, serial, firmware);
         joinKernelBToA(m);
     },
     Outcome::carried,
     "/dev/nvme1n2 now answers as the drive updated through index 0, not the drive that was listed (" + listedB +
         "); nothing was sent to it"},
    // B found again by the kernel, in a subsystem entry of another number.
    {"KernelSameDriveAgain", Layout::kernelControllers,
     [](OncePerDriveMachine& m) {
         ASSERT_EQ(std::remove(m.rig.tree().real("/sys/class/nvme-subsystem/nvme-subsys1/nvme1").c_str()), 0);
         morv::sim::writeKernelSubsystem(m.rig.tree(), 2, otherNqn, {"nvme1"});
     },
     Outcome::updated, ""},
    {"KernelOtherNqn", Layout::kernelControllers,
     [](OncePerDriveMachine& m) {
         m.rig.tree().file("/sys/class/nvme-subsystem/nvme-subsys1/subsysnqn", nqn + ".third\n");
     },
     Outcome::refused,
     "/dev/nvme1n2 now reports subsystem NQN " + nqn + ".third, not " + otherNqn +
         " as listed; nothing was sent to it"},
    // The drive has left its subsystem entry; its node still answers.
    {"KernelSubsystemEntryGone", Layout::kernelControllers,
     [](OncePerDriveMachine& m) {
         ASSERT_EQ(std::remove(m.rig.tree().real("/sys/class/nvme-subsystem/nvme-subsys1/nvme1").c_str()), 0);
     },
     Outcome::refused,
     "/dev/nvme1n2 no longer tells which drive it belongs to, as it did when it was listed; nothing was sent to "
     "it"},
    // Without an NQN, B's namespace tells B by its NGUID and EUI64 together:
    // one that keeps the NGUID but reports another EUI64 is another drive.
    {"DriverNoNqnOtherEui64", Layout::driverOwnNamespaces,
     [](OncePerDriveMachine& m) {
         morv::sim::SimNvmeNamespace space = OncePerDriveMachine::identifiedNamespace(1);
         space.extendedUniqueId[0] = 0xA5;
         restartB(m, model, otherSerial, firmware, "").setNamespaces({space});
     },
     Outcome::refused,
     driverSocket +
         "nvme1n1 now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed; nothing "
         "was sent to it",
     ""},
    // B was listed with A's serial and model numbers: only the identity the
    // listing read (the NQN, or without one the namespace's NGUID and
    // EUI64) tells that a second path of A took B's names.
    {"DriverSecondPathOfAListedWithItsNumbers", Layout::driverControllers,
     [](OncePerDriveMachine& m) { restartB(m, model, serial, firmware, nqn); }, Outcome::carried,
     driverSocket + "nvme1n2 now answers as the drive updated through index 0, not the drive that was listed (" +
         listedTwinOfA + "); nothing was sent to it",
     otherNqn, serial},
    {"KernelSecondPathOfAListedWithItsNumbers", Layout::kernelControllers, joinKernelBToA, Outcome::carried,
     "/dev/nvme1n2 now answers as the drive updated through index 0, not the drive that was listed (" +
         listedTwinOfA + "); nothing was sent to it",
     otherNqn, serial},
    {"DriverNoNqnSecondPathOfAListedWithItsNumbers", Layout::driverOwnNamespaces,
     [](OncePerDriveMachine& m) {
         restartB(m, model, serial, firmware, "").setNamespaces({OncePerDriveMachine::identifiedNamespace(0)});
     },
     Outcome::carried,
     driverSocket + "nvme1n1 now answers as the drive updated through index 0, not the drive that was listed (" +
         listedTwinOfA + "); nothing was sent to it",
     "", serial},
};

// The read again goes wrong `times` times in a row on B's namespace socket
// of the driver: its Identify Controller, or (`later` 1) the Identify
// Namespace that follows when B reports no NQN.
std::function<void(OncePerDriveMachine&)> spoilRead(Kind kind, int64_t value, unsigned times, unsigned later = 0) {
    return [=](OncePerDriveMachine& m) {
        for (unsigned time = 0; time < times; ++time) {
            m.server->scriptFault(wire::adminRequest, {kind, value, wire::identify, later, driverSocket + "nvme1n2"});
        }
        // A silent driver costs a moment, not the full wait.
        m.server->onSilence([&m](bool silent) { m.rig.platform().limitPollWaits(silent ? 300 : 0); });
    };
}

std::function<void(OncePerDriveMachine&)> failKernelRead(std::vector<int> errors) {
    return [=](OncePerDriveMachine& m) { m.controllers[1]->queueErrors(true, wire::identify, errors); };
}

const std::string unanswered =
    driverSocket + "nvme1n2 did not answer when its identity was read again; nothing was sent to it";

const ChangeRow readRows[] = {
    {"DriverReadRefusedOnce", Layout::driverControllers, spoilRead(Kind::negativeResult, -EIO, 1), Outcome::updated,
     ""},
    {"DriverReadLostOnce", Layout::driverControllers, spoilRead(Kind::closeMidRequest, 0, 1), Outcome::updated, ""},
    {"DriverReadGarbledOnce", Layout::driverControllers, spoilRead(Kind::wrongEcho, 0x1234, 1), Outcome::updated,
     ""},
    {"DriverReadCutOnce", Layout::driverControllers, spoilRead(Kind::closeAfterHeader, 0, 1), Outcome::updated, ""},
    {"DriverReadLateOnce", Layout::driverControllers, spoilRead(Kind::silent, 0, 1), Outcome::updated, ""},
    {"DriverReadRefusedTwice", Layout::driverControllers, spoilRead(Kind::negativeResult, -EIO, 2),
     Outcome::refused, unanswered},
    {"DriverReadLostTwice", Layout::driverControllers, spoilRead(Kind::closeMidRequest, 0, 2), Outcome::refused,
     unanswered},
    {"DriverReadGarbledTwice", Layout::driverControllers, spoilRead(Kind::wrongEcho, 0x1234, 2), Outcome::refused,
     unanswered},
    {"DriverReadLateTwice", Layout::driverControllers, spoilRead(Kind::silent, 0, 2), Outcome::refused, unanswered},
    // Without an NQN, the namespace's identifiers are read as well.
    {"DriverNamespaceReadLostOnce", Layout::driverControllers, spoilRead(Kind::closeMidRequest, 0, 1, 1),
     Outcome::updated, "", ""},
    {"DriverNamespaceReadRefusedTwice", Layout::driverControllers, spoilRead(Kind::negativeResult, -EIO, 2, 1),
     Outcome::refused, unanswered, ""},
    {"DriverNamespaceReadLostTwice", Layout::driverControllers, spoilRead(Kind::closeMidRequest, 0, 2, 1),
     Outcome::refused, unanswered, ""},
    {"DriverNamespaceReadLateTwice", Layout::driverControllers, spoilRead(Kind::silent, 0, 2, 1), Outcome::refused,
     unanswered, ""},
    {"KernelReadFailsOnce", Layout::kernelControllers, failKernelRead({EIO}), Outcome::updated, ""},
    {"KernelReadFailsTwice", Layout::kernelControllers, failKernelRead({EIO, EIO}), Outcome::refused,
     "/dev/nvme1n2 did not answer when its identity was read again; nothing was sent to it"},
};

class UpdateAfterAnswer : public ::testing::TestWithParam<ChangeRow>, protected OncePerDriveMachine {
protected:
    UpdateAfterAnswer() : OncePerDriveMachine(twoDrives(GetParam())) {}
};

TEST_P(UpdateAfterAnswer, TheDriveUpdatedIsTheOneListed) {
    const ChangeRow& row = GetParam();
    const size_t chunks = (bundledImage(target).size() + chunkDwords * dword - 1) / (chunkDwords * dword);

    const ConsoleRun run = runFerrowWith({}, "y\ny\n", [this, &row] { row.change(*this); });

    std::string second = offered + succeeded;
    if (row.outcome == Outcome::refused) {
        second = bAsked + "\n" + failed;
    } else if (row.outcome == Outcome::carried) {
        second = bAsked + "\n--> Firmware update carried out through index 0 (same drive).\n\n\n";
    }
    EXPECT_EQ(run.out, bannerText() + offered + succeeded + second);
    EXPECT_EQ(occurrences(run.err, question), 2u);
    if (row.note.empty()) {
        EXPECT_EQ(run.err.find("nothing was sent"), std::string::npos) << run.err;
    } else {
        EXPECT_NE(run.err.find(noteLine(row.note)), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.exitStatus, row.outcome == Outcome::refused || row.outcome == Outcome::carried ? 1 : 0);

    // A is updated either way; B's names get firmware only when B answers.
    EXPECT_EQ(downloads(0), chunks);
    EXPECT_EQ(controllers[0]->firmwareCommits().size(), 1u);
    EXPECT_EQ(resets(0), 1u);
    const unsigned toB = row.outcome == Outcome::updated ? 1 : 0;
    EXPECT_EQ(downloads(1), toB * chunks);
    size_t commitsToB = 0;
    for (size_t i = 1; i < controllers.size(); ++i) {
        commitsToB += controllers[i]->firmwareCommits().size();
    }
    EXPECT_EQ(commitsToB, toB);
    if (server == nullptr) {
        EXPECT_EQ(resets(1), toB);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UpdateAfterAnswer, ::testing::ValuesIn(changeRows),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ReadAgain, UpdateAfterAnswer, ::testing::ValuesIn(readRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A drive of the driver listed alone: no identity is read before the first
// update, and the drive read again is compared with what the listing read of
// it. While its question waits, the driver starts again with a drive of the
// same serial and model numbers and firmware revision under its sockets, or
// a read again of its first namespace socket goes unanswered twice.
TEST(UpdateAfterAnswerAlone, ADriveListedAloneIsComparedWithWhatTheListingRead) {
    // The drive that takes the sockets (with `count` namespaces): its NQN
    // ("": none) and the bytes of its namespaces' NGUIDs.
    const auto restart = [](const std::string& nqnNow, uint8_t guidByte, size_t count = 2) {
        return [=](OncePerDriveMachine& m) {
            std::vector<morv::sim::SimNvmeNamespace> spaces{OncePerDriveMachine::namespaceWith(1),
                                                            OncePerDriveMachine::namespaceWith(2)};
            spaces.resize(count);
            for (morv::sim::SimNvmeNamespace& space : spaces) {
                space.namespaceGuid.fill(guidByte);
            }
            morv::sim::SimNvmeController& now = m.rig.addNvmeController(spaces);
            now.identity() = m.controllers[0]->identity();
            now.identity().subsystemNqn = nqnNow;
            now.setRevisionAfterCommit(target);
            m.controllers.push_back(&now);
            m.server->replaceController("nvme0", now);
        };
    };
    const auto loseNamespaceRead = [](OncePerDriveMachine& m) {
        for (int time = 0; time < 2; ++time) {
            m.server->scriptFault(wire::adminRequest,
                                  {Kind::closeMidRequest, 0, wire::identify, 1, driverSocket + "nvme0n1"});
        }
    };
    struct Case {
        const char* name;
        std::function<void(OncePerDriveMachine&)> change;
        // The line on standard error; empty: the drive is updated.
        std::string note;
        // Firmware still goes to the drive through its second namespace.
        bool throughSecond;
        // The drive's NQN as listed ("": none), and its namespaces (one: the
        // only node of the drive).
        std::string listedNqn = "";
        Layout layout = Layout::driverNamespaces;
    };
    const Case cases[] = {
        {"another NQN", restart(otherNqn, 0),
         driverSocket + "nvme0n1 now reports subsystem NQN " + otherNqn + ", not (none) as listed; nothing was sent to it",
         false},
        {"other namespace identifiers", restart("", 0x5A),
         driverSocket +
             "nvme0n1 now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed; "
             "nothing was sent to it",
         false},
        {"Identify Namespace lost twice", loseNamespaceRead,
         driverSocket + "nvme0n1 did not answer when its identity was read again; nothing was sent to it", true},
        {"the drive listed again", restart("", 0), "", true},
        {"one namespace, with an NQN: another NQN", restart(otherNqn, 0, 1),
         driverSocket + "nvme0n1 now reports subsystem NQN " + otherNqn + ", not " + nqn +
             " as listed; nothing was sent to it",
         false, nqn, Layout::driverOneNamespace},
        {"one namespace, no NQN: other namespace identifiers", restart("", 0x5A, 1),
         driverSocket +
             "nvme0n1 now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed; "
             "nothing was sent to it",
         false, "", Layout::driverOneNamespace},
        {"one namespace, no NQN: an NQN", restart(nqn, 0, 1),
         driverSocket + "nvme0n1 now reports subsystem NQN " + nqn + ", not (none) as listed; nothing was sent to it",
         false, "", Layout::driverOneNamespace},
        {"one namespace: the drive listed again", restart(nqn, 0, 1), "", false, nqn, Layout::driverOneNamespace},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OncePerDriveMachine m(Row{"", each.layout, {"", ""}, {serial, serial}, false, true});
        m.controllers[0]->identity().subsystemNqn = each.listedNqn;

        const ConsoleRun run = runFerrowWith({}, "y\ny\n", [&m, &each] { each.change(m); });

        size_t first = 0;
        size_t second = 0;
        for (const auto& message : m.server->messages()) {
            first += message.opcode == firmwareDownload && message.socket == driverSocket + "nvme0n1";
            second += message.opcode == firmwareDownload && message.socket == driverSocket + "nvme0n2";
        }
        const bool updated = each.note.empty() || each.throughSecond;
        EXPECT_EQ(m.controllers.back()->firmwareCommits().size(), updated ? 1u : 0u);
        EXPECT_EQ(second > 0, each.throughSecond && !each.note.empty());
        if (each.note.empty()) {
            EXPECT_EQ(run.err.find("nothing was sent"), std::string::npos) << run.err;
            EXPECT_GT(first, 0u);
            EXPECT_EQ(run.exitStatus, 0);
        } else {
            EXPECT_NE(run.err.find(noteLine(each.note)), std::string::npos) << run.err;
            EXPECT_NE(run.out.find(failed), std::string::npos) << run.out;
            EXPECT_EQ(first, 0u);
            EXPECT_EQ(run.exitStatus, 1);
        }
    }
}

// The listing keeps the identity each drive of the driver tells and, with
// more than one controller of the driver, update-all reads it again before
// the first update: the drive must still tell both before its own update. An
// answer of all zero or all FFh bytes that tells nothing is asked again and
// the answer that tells is kept, so the unchanged drives are updated. One
// that tells nothing twice is kept as it was read, and the drive, which tells
// later, is sent nothing; a drive swapped in after such an answer is told
// from the drive listed.
TEST(UpdateAfterBlankAnswer, AnIdentityAnswerThatTellsNothingIsAskedAgain) {
    constexpr int usual = morv::sim::SimNvmeController::usualAnswer;
    constexpr uint8_t cnsNamespace = 0;
    constexpr uint8_t cnsController = 1;
    const size_t chunks = (bundledImage(target).size() + chunkDwords * dword - 1) / (chunkDwords * dword);
    struct Case {
        const char* name;
        // A drive alone (one namespace, with NQN `nqn` or, with `nqnOfA`
        // empty, an NGUID and EUI64 of its own), or drives A and B.
        Layout layout;
        std::string nqnOfA;
        // The answers of drive `blanked` (0: A, 1: B) to Identify with
        // this CNS in turn, from its first one (see listingRead and
        // readBeforeUpdates).
        size_t blanked;
        uint8_t cns;
        std::vector<int> fills;
        // What changes while A's question waits.
        std::function<void(OncePerDriveMachine&)> change;
        // The line on standard error; empty: every drive is updated.
        std::string note;
    };
    // Identify Controller of a controller of the driver with one namespace
    // socket comes, in turn, as the test of its controller socket and of its
    // namespace socket, the listing's identity read, the read of the drive's
    // attributes and, with two controllers, update-all's read before the
    // first update. The first Identify Namespace is the listing's identity
    // read.
    const auto listingRead = [usual](std::vector<int> fills) {
        fills.insert(fills.begin(), 2, usual);
        return fills;
    };
    const auto readBeforeUpdates = [usual](std::vector<int> fills) {
        fills.insert(fills.begin(), 4, usual);
        return fills;
    };
    const auto nothing = [](OncePerDriveMachine&) {};
    // A drive with A's serial and model numbers and revision but another
    // NQN takes A's sockets.
    const auto anotherNqnForA = [](OncePerDriveMachine& m) {
        morv::sim::SimNvmeController& now = m.rig.addNvmeController({OncePerDriveMachine::namespaceWith(1)});
        now.identity() = m.controllers[0]->identity();
        now.identity().subsystemNqn = otherNqn;
        now.setRevisionAfterCommit(target);
        m.controllers.push_back(&now);
        m.server->replaceController("nvme0", now);
    };
    const std::string aChanged = driverSocket + "nvme0n1 now reports subsystem NQN " + nqn +
                                 ", not (none) as listed; nothing was sent to it";
    const std::string otherIdentifiers =
        " now reports other namespace identifiers (NGUID and EUI64) than it did when it was listed; nothing was sent "
        "to it";
    const Case cases[] = {
        {"alone: Identify Controller of zeros once", Layout::driverOneNamespace, nqn, 0, cnsController,
         listingRead({0x00}), nothing, ""},
        {"alone: Identify Controller of FFh once", Layout::driverOneNamespace, nqn, 0, cnsController,
         listingRead({0xFF}), nothing, ""},
        {"alone: Identify Controller of zeros twice", Layout::driverOneNamespace, nqn, 0, cnsController,
         listingRead({0x00, 0x00}), nothing, aChanged},
        {"alone, no NQN: Identify Namespace of zeros once", Layout::driverOneNamespace, "", 0, cnsNamespace, {0x00},
         nothing, ""},
        {"alone, no NQN: Identify Namespace of zeros twice", Layout::driverOneNamespace, "", 0, cnsNamespace,
         {0x00, 0x00}, nothing, driverSocket + "nvme0n1" + otherIdentifiers},
        {"alone: Identify Controller of zeros once, then another NQN", Layout::driverOneNamespace, nqn, 0,
         cnsController, listingRead({0x00}), anotherNqnForA,
         driverSocket + "nvme0n1 now reports subsystem NQN " + otherNqn + ", not " + nqn +
             " as listed; nothing was sent to it"},
        {"two drives: B's Identify Controller of FFh once", Layout::driverControllers, nqn, 1, cnsController,
         listingRead({0xFF}), nothing, ""},
        {"two drives: B's Identify Controller of zeros twice", Layout::driverControllers, nqn, 1, cnsController,
         listingRead({0x00, 0x00}), nothing,
         driverSocket + "nvme1n2 now reports subsystem NQN " + otherNqn +
             ", not (none) as listed; nothing was sent to it"},
        {"two drives: B's Identify Controller before the first update of zeros once", Layout::driverControllers, nqn,
         1, cnsController, readBeforeUpdates({0x00}), nothing, ""},
        {"two drives: B's Identify Controller before the first update of zeros twice", Layout::driverControllers, nqn,
         1, cnsController, readBeforeUpdates({0x00, 0x00}), nothing,
         driverSocket + "nvme1n2 now answers as serial " + otherSerial + " model " + model +
             ", not the drive that was listed (serial (none) model (none)); nothing was sent to it"},
        {"two drives, no NQN: B's Identify Namespace of zeros once", Layout::driverOwnNamespaces, "", 1,
         cnsNamespace, {0x00}, nothing, ""},
        {"two drives, no NQN: B's Identify Namespace of zeros twice", Layout::driverOwnNamespaces, "", 1,
         cnsNamespace, {0x00, 0x00}, nothing, driverSocket + "nvme1n1" + otherIdentifiers},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const bool alone = each.layout == Layout::driverOneNamespace;
        OncePerDriveMachine m(Row{"", each.layout, {each.nqnOfA, otherNqn}, {serial, otherSerial}, false, false});
        if (alone) {
            m.controllers[0]->identity().subsystemNqn = each.nqnOfA;
            m.controllers[0]->setNamespaces({OncePerDriveMachine::identifiedNamespace(0)});
        }
        m.controllers[each.blanked]->queueBlankIdentify(each.cns, each.fills);

        const ConsoleRun run = runFerrowWith({}, "y\ny\n", [&m, &each] { each.change(m); });

        const bool refused = !each.note.empty();
        const size_t last = alone ? 0 : 1;
        EXPECT_EQ(run.out, bannerText() + (alone ? std::string() : offered + succeeded) +
                               (refused ? bAsked + "\n" + failed : offered + succeeded));
        if (refused) {
            EXPECT_NE(run.err.find(noteLine(each.note)), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err.find("nothing was sent"), std::string::npos) << run.err;
        }
        EXPECT_EQ(run.exitStatus, refused ? 1 : 0);
        EXPECT_EQ(m.downloads(last), refused ? 0u : chunks);
        size_t commits = 0;
        for (const morv::sim::SimNvmeController* controller : m.controllers) {
            commits += controller->firmwareCommits().size();
        }
        EXPECT_EQ(commits, (alone ? 0u : 1u) + (refused ? 0u : 1u));
    }
}

}  // namespace after_answer

}  // namespace update_once_per_drive_test
