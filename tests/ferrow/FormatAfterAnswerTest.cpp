// The format flow when the machine changes while its question waits: the
// controller stops answering, or the system starts using the namespace. Drive
// N is controller nvme0 with namespaces 1 and 2, reached through kernel nodes
// or only through the user-space driver's sockets; the flow formats its first
// namespace (drive index 0) and is answered "y".
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "sim/SimKernelSubsystem.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"

namespace format_after_answer_test {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
using ferrow_test::noteLine;
using ferrow_test::runFerrowWith;
using Kind = morv::sim::FakeDriverServer::FaultKind;

const std::string completed = "Completed successfully.";
const std::string timedOut = "The command was detected to have timed-out.";
const std::string notRead = "Failed to retrieve data from selected device.";
const std::string inUse = "Selected drive is in use (mounted, swap, or part of a volume); it was not formatted.";
const std::string partitioned = "Selected Drive contains a partition. Remove all partitions to proceed.";
const std::string changed = "The drive changed while the format was being confirmed; it was not formatted.";
const std::string formatting = "Formatting...(This can take several minutes to complete)\n";
const std::string question = "Proceed with the format? (Y|N): ";

constexpr uint8_t opIdentify = ferrow_test::nvme_wire::identify;
constexpr uint8_t opFormat = 0x80;
constexpr uint8_t cnsNamespace = 0;
constexpr uint8_t cnsController = 1;
constexpr int invalidField = 0x4002;
constexpr uint32_t adminRequest = ferrow_test::nvme_wire::adminRequest;
constexpr uint32_t namespaceIdRequest = ferrow_test::nvme_wire::namespaceIdRequest;
constexpr uint8_t formatsAll = 0x1;

enum class Reach { kernel, driver };

const std::string model = "VAXEL VMU0256NMC3A1";
const std::string serial = "VXN0000000000000000C";

struct Machine {
    // `fna`: by default the format reaches both namespaces, and the
    // confirmation asks the controller before the question too. `count`:
    // the drive's namespaces, the first or both.
    explicit Machine(Reach reach, uint8_t fna = formatsAll, size_t count = 2) : count(count) {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        if (reach == Reach::kernel) {
            n = &rig.addNvmeDrive(0, namespaces(count));
            use.subsystem(0, {"nvme0"});
        } else {
            server = &rig.addDriverServer();
            n = &rig.addNvmeController(namespaces(count));
            server->addController("nvme0", *n);
        }
        n->identity().modelNumber = model;
        n->identity().serialNumber = serial;
        n->identity().formatNvmAttributes = fna;
        if (reach == Reach::kernel) {
            morv::sim::writeControllerAttributes(rig.tree(), "nvme0", *n);
        }
    }

    static std::vector<morv::sim::SimNvmeNamespace> namespaces(size_t count = 2) {
        morv::sim::SimNvmeNamespace first, second;
        second.nsid = 2;
        std::vector<morv::sim::SimNvmeNamespace> spaces{first, second};
        spaces.resize(count);
        return spaces;
    }

    // Another controller with the drive's namespace ids and FNA, and this
    // serial and model number, takes the driver's sockets of the drive; its
    // first namespace reports an NGUID of `guidByte` bytes (0: none).
    morv::sim::SimNvmeController& restartAs(const std::string& newSerial, const std::string& newModel,
                                            uint8_t guidByte = 0) {
        std::vector<morv::sim::SimNvmeNamespace> spaces = namespaces(count);
        spaces[0].namespaceGuid.fill(guidByte);
        morv::sim::SimNvmeController& other = rig.addNvmeController(spaces);
        other.identity() = n->identity();
        other.identity().serialNumber = newSerial;
        other.identity().modelNumber = newModel;
        server->replaceController("nvme0", other);
        return other;
    }

    // Whether a Format NVM reached the controller, or the driver took one in.
    bool formatSent() const {
        bool sent = !n->formats().empty();
        for (const auto& message : server ? server->messages() : std::vector<morv::sim::FakeDriverServer::Message>()) {
            sent = sent || (message.request == adminRequest && message.opcode == opFormat);
        }
        return sent;
    }

    // Whether a descriptor opened exclusively still refers to its node.
    bool holdsAnything() {
        for (const auto& open : rig.platform().opens()) {
            char target[4096];
            const std::string link = "/proc/self/fd/" + std::to_string(open.result);
            const ssize_t length = open.result >= 0 ? readlink(link.c_str(), target, sizeof target) : -1;
            if ((open.flags & O_EXCL) != 0 && length > 0 &&
                std::string(target, static_cast<size_t>(length)) == rig.tree().real(open.path)) {
                return true;
            }
        }
        return false;
    }

    const size_t count;
    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    morv::sim::SimBlockUse use{rig};
    morv::sim::SimNvmeController* n = nullptr;
    morv::sim::FakeDriverServer* server = nullptr;
};

class FormatAfterAnswer : public ::testing::Test {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }
};

// The drive's block as the show flow prints it.
std::string blockOfDrive() {
    const ConsoleRun shown = runFerrowWith({"-drive_index", "0"});
    EXPECT_EQ(0, shown.exitStatus);
    return shown.out.substr(bannerText().size());
}

// The confirmation as standard error shows it up to the question; the
// second namespace is named when the format reaches it.
std::string confirmation(Reach reach, uint8_t fna = formatsAll) {
    const std::string dev = reach == Reach::kernel ? "/dev/" : "/var/tmp/qrel/dev/";
    const std::string every =
        "This format erases every namespace of the drive:\n" + dev + "nvme0n1\n" + dev + "nvme0n2\n";
    return "WARNING! You have selected to format the drive!\nNamespace to format: " + dev +
           "nvme0n1 (namespace id 1)\n" + (fna == 0 ? std::string() : every) + question;
}

void scriptDriverFault(Machine& m, uint32_t request, Kind kind, int opcode, unsigned skip = 0, int64_t value = 0) {
    morv::sim::FakeDriverServer::Fault fault{kind, value};
    fault.opcode = opcode;
    fault.skip = skip;
    m.server->scriptFault(request, fault);
}

// The run formatted the drive (`result` "Completed successfully.") or ended
// with `result` and sent no format, standard error showing the confirmation
// `asked` and the line `note`, if any; either way no node stays held.
void expectOutcome(const ConsoleRun& run, Machine& machine, const std::string& asked, const std::string& block,
                   const std::string& result, const std::string& note) {
    EXPECT_EQ(asked + (note.empty() ? "" : noteLine(note)), run.err);
    if (result == completed) {
        EXPECT_EQ(bannerText() + block + formatting + "\nResult: " + completed + "\n", run.out);
        EXPECT_EQ(0, run.exitStatus);
        EXPECT_TRUE(machine.formatSent());
    } else {
        EXPECT_EQ(bannerText() + block + "\nResult: " + result + "\n", run.out);
        EXPECT_EQ(1, run.exitStatus);
        EXPECT_FALSE(machine.formatSent());
    }
    EXPECT_FALSE(machine.holdsAnything());
}

TEST_F(FormatAfterAnswer, AControllerThatStopsAnsweringWhileAskedGetsNoFormat) {
    using Change = std::function<void(Machine&)>;
    struct Row {
        const char* name;
        Reach reach;
        // What happens to the controller while the question waits.
        Change change;
        std::string result;
    };
    const Row rows[] = {
        {"kernel: nothing changes", Reach::kernel, [](Machine&) {}, completed},
        {"kernel: Identify Controller times out", Reach::kernel,
         [](Machine& m) { m.n->queueErrors(true, opIdentify, {ETIMEDOUT}); }, timedOut},
        {"kernel: Identify Controller ends with an error status", Reach::kernel,
         [](Machine& m) { m.n->failIdentify(cnsController, invalidField); }, notRead},
        {"kernel: Identify Namespace times out", Reach::kernel,
         [](Machine& m) { m.n->queueErrors(true, opIdentify, {0, ETIMEDOUT}); }, timedOut},
        {"kernel: Identify Namespace ends with an error status", Reach::kernel,
         [](Machine& m) { m.n->failIdentify(cnsNamespace, invalidField); }, notRead},
        {"kernel: the node does not tell its namespace id", Reach::kernel,
         [](Machine& m) { m.n->failRequest(namespaceIdRequest, ENODEV); }, notRead},
        {"kernel: sysfs no longer shows the controller's serial number", Reach::kernel,
         [](Machine& m) { std::remove(m.rig.tree().real("/sys/class/nvme/nvme0/serial").c_str()); }, notRead},
        {"driver: nothing changes", Reach::driver, [](Machine&) {}, completed},
        {"driver: silent on Identify Controller", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::silent, opIdentify); }, timedOut},
        {"driver: silent on Identify Namespace", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 1); }, timedOut},
        // After Identify Controller and Identify Namespace the controller is
        // asked its identity: Identify Controller, then, as it reports no
        // NQN, Identify Namespace, each asked again when the reply is lost.
        {"driver: silent on the identity's Identify Controller twice", Reach::driver,
         [](Machine& m) {
             scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 2);
             scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 2);
         },
         timedOut},
        {"driver: silent on the identity's Identify Namespace twice", Reach::driver,
         [](Machine& m) {
             scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 3);
             scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 3);
         },
         timedOut},
        {"driver: closes the socket on the identity's Identify Controller twice", Reach::driver,
         [](Machine& m) {
             scriptDriverFault(m, adminRequest, Kind::closeAfterHeader, opIdentify, 2);
             scriptDriverFault(m, adminRequest, Kind::closeAfterHeader, opIdentify, 2);
         },
         notRead},
        {"driver: silent once on the identity's Identify Controller", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 2); }, completed},
        {"driver: silent on the namespace id", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, namespaceIdRequest, Kind::silent, -1); }, timedOut},
        {"driver: the controller's Identify times out", Reach::driver,
         [](Machine& m) { m.n->queueErrors(true, opIdentify, {ETIMEDOUT}); }, timedOut},
        {"driver: closes the socket after the reply's header", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::closeAfterHeader, opIdentify); }, notRead},
        {"driver: closes the socket while the request comes in", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::closeMidRequest, opIdentify, 1); }, notRead},
        {"driver: closes the socket on the namespace id", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, namespaceIdRequest, Kind::closeMidRequest, -1); }, notRead},
        {"driver: Identify Controller ends with an error status", Reach::driver,
         [](Machine& m) { m.n->failIdentify(cnsController, invalidField); }, notRead},
        {"driver: Identify Namespace ends with an error status", Reach::driver,
         [](Machine& m) { m.n->failIdentify(cnsNamespace, invalidField); }, notRead},
        {"driver: short Identify data", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::lengthOff, opIdentify, 0, -512); }, notRead},
        {"driver: a refused namespace id", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, namespaceIdRequest, Kind::negativeResult, -1, 0, -EIO); }, notRead},
        {"driver: gone, its sockets removed", Reach::driver,
         [](Machine& m) {
             for (const char* socket : {"nvme0", "nvme0n1", "nvme0n2"}) {
                 std::remove(m.rig.tree().real(m.server->directory() + "/" + socket).c_str());
             }
         },
         notRead},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(row.reach);
        if (machine.server != nullptr) {
            // A silent driver costs a moment here, not the command's time-out.
            machine.server->onSilence(
                [&machine](bool silent) { machine.rig.platform().limitPollWaits(silent ? 300 : 0); });
        }
        const std::string block = blockOfDrive();

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n",
                                             [&] { row.change(machine); });

        // Asked as usual: the controller answered before the question.
        EXPECT_EQ(confirmation(row.reach), run.err);
        if (row.result == completed) {
            EXPECT_EQ(bannerText() + block + formatting + "\nResult: " + completed + "\n", run.out);
            EXPECT_EQ(0, run.exitStatus);
            EXPECT_TRUE(machine.formatSent());
        } else {
            EXPECT_EQ(bannerText() + block + "\nResult: " + row.result + "\n", run.out);
            EXPECT_EQ(1, run.exitStatus);
            EXPECT_FALSE(machine.formatSent());
        }
        EXPECT_FALSE(machine.holdsAnything());
    }
}

// As measured: the driver goes silent while the question waits. The run ends
// after one command time-out, with nothing sent that would wait the format's
// two hours.
TEST_F(FormatAfterAnswer, ADriverThatFallsSilentWhileAskedCostsOneCommandTimeOut) {
    Machine machine(Reach::driver);
    // Should a Format NVM still go out, it ends at once instead of hanging the test.
    machine.server->onSilence([&machine](bool silent) {
        const auto messages = machine.server->messages();
        const bool format = !messages.empty() && messages.back().opcode == opFormat;
        machine.rig.platform().limitPollWaits(silent && format ? 300 : 0);
    });
    const std::string block = blockOfDrive();

    const auto start = std::chrono::steady_clock::now();
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n", [&] {
        for (int each = 0; each < 8; ++each) {
            scriptDriverFault(machine, adminRequest, Kind::silent, -1);
            scriptDriverFault(machine, namespaceIdRequest, Kind::silent, -1);
        }
    });
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(bannerText() + block + "\nResult: " + timedOut + "\n", run.out);
    EXPECT_EQ(confirmation(Reach::driver), run.err);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_FALSE(machine.formatSent());
    EXPECT_LT(elapsed, std::chrono::seconds(30));
}

TEST_F(FormatAfterAnswer, AUseThatBeginsWhileAskedRefusesWithoutFormatting) {
    using Change = std::function<void(Machine&)>;
    struct Row {
        const char* name;
        Change change;
        std::string result;
        std::string note;
    };
    const Row rows[] = {
        {"namespace mounted", [](Machine& m) { m.use.mount("nvme0n1", "/data"); }, inUse,
         "/dev/nvme0n1 is mounted on /data"},
        {"other namespace the format reaches mounted", [](Machine& m) { m.use.mount("nvme0n2", "/other"); }, inUse,
         "/dev/nvme0n2 is mounted on /other"},
        {"a program opens the namespace", [](Machine& m) { m.use.process(4242, "fio", {"nvme0n1"}); }, inUse,
         "/dev/nvme0n1 is held open by fio (pid 4242)"},
        {"a partition table written", [](Machine& m) { m.use.partition("nvme0n1", 1); }, partitioned, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(Reach::kernel);
        const std::string block = blockOfDrive();

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n",
                                             [&] { row.change(machine); });

        EXPECT_EQ(bannerText() + block + "\nResult: " + row.result + "\n", run.out);
        EXPECT_EQ(confirmation(Reach::kernel) + (row.note.empty() ? "" : noteLine(row.note)), run.err);
        EXPECT_EQ(1, run.exitStatus);
        EXPECT_FALSE(machine.formatSent());
        EXPECT_FALSE(machine.holdsAnything());
    }
}

// The namespaces of the NVM subsystem are looked at again once the answer is
// in: when the format would erase other namespaces than the confirmation
// named, it formats nothing and a line names the first difference.
TEST_F(FormatAfterAnswer, ASubsystemThatChangesWhileAskedIsNotFormatted) {
    using Change = std::function<void(Machine&)>;
    struct Row {
        const char* name;
        Change change;
        std::string note;
    };
    const Row rows[] = {
        {"a namespace of the subsystem appears",
         [](Machine& m) {
             m.rig.tree().node("/dev/nvme0n3");
             m.use.subsystem(0, {}, {"nvme0n3"});
         },
         "/dev/nvme0n3 would be erased too, but the confirmation did not name it"},
        {"a controller of the subsystem comes up with a namespace",
         [](Machine& m) {
             morv::sim::SimNvmeNamespace third;
             third.nsid = 3;
             m.rig.addNvmeDrive(1, {third});
             m.use.subsystem(0, {"nvme1"});
         },
         "/dev/nvme1n3 would be erased too, but the confirmation did not name it"},
        {"FNA now formats one namespace", [](Machine& m) { m.n->identity().formatNvmAttributes = 0; },
         "the confirmation named /dev/nvme0n2, but the format would not erase it now"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(Reach::kernel);
        const std::string block = blockOfDrive();

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n",
                                             [&] { row.change(machine); });

        EXPECT_EQ(bannerText() + block + "\nResult: " + changed + "\n", run.out);
        EXPECT_EQ(confirmation(Reach::kernel) + noteLine(row.note), run.err);
        EXPECT_EQ(1, run.exitStatus);
        EXPECT_FALSE(machine.formatSent());
        EXPECT_FALSE(machine.holdsAnything());
    }
}

// Another drive may take the drive's names while the question waits: the
// user-space driver restarts and serves another drive under the same
// sockets, or the kernel gives the controller's name to a drive added after
// the drive was removed. The controller's identity is read again once the
// answer is in; when it is not the one the confirmation read, nothing is
// sent and a line names both. The same drive under the same names formats.
TEST_F(FormatAfterAnswer, AnotherDriveUnderTheDrivesNamesIsNotFormatted) {
    using Change = std::function<void(Machine&)>;
    const std::string otherSerial = "VXN0000000000000000D";
    const std::string otherModel = "VAXEL VMU0512NMC3A1";
    const std::string driverNode = "/var/tmp/qrel/dev/nvme0n1";
    const std::string confirmedAs = ", not the drive that was confirmed (serial " + serial + " model " + model + ")";
    const std::vector<std::string> byIndex{"-drive_index", "0", "-format", "1"};
    const std::vector<std::string> bySerial{"-drive_serial", serial, "-format", "1"};
    struct Row {
        const char* name;
        Reach reach;
        uint8_t fna;
        std::vector<std::string> arguments;
        Change change;
        // The line on standard error; none: the format goes ahead.
        std::string note;
    };
    const Row rows[] = {
        {"driver, FNA 1: another serial number", Reach::driver, formatsAll, byIndex,
         [=](Machine& m) { m.restartAs(otherSerial, model); },
         driverNode + " now answers as serial " + otherSerial + " model " + model + confirmedAs},
        {"driver, FNA 1: another model", Reach::driver, formatsAll, byIndex,
         [=](Machine& m) { m.restartAs(serial, otherModel); },
         driverNode + " now answers as serial " + serial + " model " + otherModel + confirmedAs},
        {"driver, FNA 0: another serial number", Reach::driver, 0, byIndex,
         [=](Machine& m) { m.restartAs(otherSerial, model); },
         driverNode + " now answers as serial " + otherSerial + " model " + model + confirmedAs},
        {"driver, FNA 1, chosen by serial: another serial number", Reach::driver, formatsAll, bySerial,
         [=](Machine& m) { m.restartAs(otherSerial, model); },
         driverNode + " now answers as serial " + otherSerial + " model " + model + confirmedAs},
        {"driver, FNA 0, chosen by serial: another model", Reach::driver, 0, bySerial,
         [=](Machine& m) { m.restartAs(serial, otherModel); },
         driverNode + " now answers as serial " + serial + " model " + otherModel + confirmedAs},
        {"driver: another NQN", Reach::driver, formatsAll, byIndex,
         [=](Machine& m) { m.restartAs(serial, model).identity().subsystemNqn = "nqn.2026-01.test.vaxel:other"; },
         driverNode + " now answers with NQN nqn.2026-01.test.vaxel:other, not the drive that was confirmed (NQN "
                      "(none))"},
        {"driver, no NQN: another NGUID", Reach::driver, 0, byIndex,
         [=](Machine& m) { m.restartAs(serial, model, 0x5A); },
         driverNode + " now answers with NGUID 5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a EUI64 0000000000000000, not the drive "
                      "that was confirmed (NGUID 00000000000000000000000000000000 EUI64 0000000000000000)"},
        {"driver, FNA 1: the same drive restarted", Reach::driver, formatsAll, byIndex,
         [=](Machine& m) { m.restartAs(serial, model); }, ""},
        {"driver, FNA 0, chosen by serial: the same drive restarted", Reach::driver, 0, bySerial,
         [=](Machine& m) { m.restartAs(serial, model); }, ""},
        {"kernel, FNA 1: another drive takes nvme0", Reach::kernel, formatsAll, byIndex,
         [=](Machine& m) {
             m.n->identity().serialNumber = otherSerial;
             m.n->identity().modelNumber = otherModel;
             morv::sim::writeControllerAttributes(m.rig.tree(), "nvme0", *m.n);
         },
         "/dev/nvme0n1 now answers as serial " + otherSerial + " model " + otherModel + confirmedAs},
        {"kernel, FNA 0, chosen by serial: another drive takes nvme0", Reach::kernel, 0, bySerial,
         [=](Machine& m) {
             m.n->identity().serialNumber = otherSerial;
             morv::sim::writeControllerAttributes(m.rig.tree(), "nvme0", *m.n);
         },
         "/dev/nvme0n1 now answers as serial " + otherSerial + " model " + model + confirmedAs},
        {"kernel: the subsystem's NQN changes", Reach::kernel, formatsAll, byIndex,
         [](Machine& m) {
             m.rig.tree().file("/sys/class/nvme-subsystem/nvme-subsys0/subsysnqn", "nqn.2026-01.test.vaxel:other\n");
         },
         "/dev/nvme0n1 now answers with NQN nqn.2026-01.test.vaxel:other, not the drive that was confirmed (NQN "
         "nqn.2026-01.example.sim:subsystem0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(row.reach, row.fna);
        const std::string block = blockOfDrive();

        const ConsoleRun run = runFerrowWith(row.arguments, "y\n", [&] { row.change(machine); });

        expectOutcome(run, machine, confirmation(row.reach, row.fna), block, row.note.empty() ? completed : changed,
                      row.note);
    }
}

// A socket of the driver that told no identity at the confirmation cannot be
// shown to be the drive that was confirmed: the answer formats nothing.
TEST_F(FormatAfterAnswer, ADriverSocketThatToldNoIdentityAtTheConfirmationIsNotFormatted) {
    // How many Identify commands the driver takes up to the question; the
    // confirmation's identity read (Identify Controller, then Identify
    // Namespace, as the drive reports no NQN) is the last.
    size_t asked = 0;
    {
        Machine machine(Reach::driver);
        runFerrowWith({"-drive_index", "0", "-format", "1"}, "n\n");
        for (const auto& message : machine.server->messages()) {
            asked += message.request == adminRequest && message.opcode == opIdentify;
        }
        ASSERT_GT(asked, 2u);
    }
    Machine machine(Reach::driver);
    const std::string block = blockOfDrive();
    for (int each = 0; each < 2; ++each) {
        scriptDriverFault(machine, adminRequest, Kind::closeAfterHeader, opIdentify, static_cast<unsigned>(asked - 2));
    }

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    EXPECT_EQ(bannerText() + block + "\nResult: " + changed + "\n", run.out);
    EXPECT_EQ(confirmation(Reach::driver) +
                  noteLine("/var/tmp/qrel/dev/nvme0n1 did not tell its identity when the format was confirmed, so it "
                           "cannot be told to be the drive that was confirmed"),
              run.err);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_FALSE(machine.formatSent());
    EXPECT_FALSE(machine.holdsAnything());
}

// Runs `action` right after the controller has answered the `count`-th
// Identify it takes from now on.
void afterIdentify(morv::sim::SimNvmeController& controller, unsigned count,
                   const std::function<void(morv::sim::SimNvmeController&)>& action) {
    controller.onceAfter(true, opIdentify, [count, action](morv::sim::SimNvmeController& answered) {
        if (count <= 1) {
            action(answered);
        } else {
            afterIdentify(answered, count - 1, action);
        }
    });
}

// Another drive may take the drive's names after the listing and before the
// confirmation reads what it names (while the checks before the question
// wait on a controller): the drive formatted must still answer with the
// serial and model numbers its block showed and the command named.
TEST_F(FormatAfterAnswer, AnotherDriveThatTookTheNamesBeforeTheConfirmationIsNotFormatted) {
    const std::string otherSerial = "VXN0000000000000000D";
    const std::string listedAs = ", not the drive that was listed (serial " + serial + " model " + model + ")";
    struct Row {
        const char* name;
        Reach reach;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"kernel, by index", Reach::kernel, {"-drive_index", "0", "-format", "1"}},
        {"kernel, by serial", Reach::kernel, {"-drive_serial", serial, "-format", "1"}},
        {"driver, by index", Reach::driver, {"-drive_index", "0", "-format", "1"}},
        {"driver, by serial", Reach::driver, {"-drive_serial", serial, "-format", "1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(row.reach);
        // The Identify commands the listing and the drive's block take.
        unsigned listed = 0;
        std::function<void(morv::sim::SimNvmeController&)> count = [&listed, &count](morv::sim::SimNvmeController& c) {
            ++listed;
            c.onceAfter(true, opIdentify, count);
        };
        machine.n->onceAfter(true, opIdentify, count);
        const std::string block = blockOfDrive();
        const unsigned listing = listed;
        ASSERT_GT(listing, 0u);
        const Reach reach = row.reach;
        afterIdentify(*machine.n, listing, [&machine, reach, otherSerial](morv::sim::SimNvmeController& c) {
            c.identity().serialNumber = otherSerial;
            if (reach == Reach::kernel) {
                morv::sim::writeControllerAttributes(machine.rig.tree(), "nvme0", c);
            }
        });

        const ConsoleRun run = runFerrowWith(row.arguments, "y\n");

        const std::string dev = row.reach == Reach::kernel ? "/dev/" : "/var/tmp/qrel/dev/";
        EXPECT_EQ(bannerText() + block + "\nResult: " + changed + "\n", run.out);
        EXPECT_EQ(confirmation(row.reach) +
                      noteLine(dev + "nvme0n1 now answers as serial " + otherSerial + " model " + model + listedAs),
                  run.err);
        EXPECT_EQ(1, run.exitStatus);
        EXPECT_FALSE(machine.formatSent());
        EXPECT_FALSE(machine.holdsAnything());
    }
}

// The Identify commands the listing and the drive's block take, counted on
// the drive's controller while `list` runs.
unsigned identifiesWhile(morv::sim::SimNvmeController& controller, const std::function<void()>& list) {
    auto listed = std::make_shared<unsigned>(0);
    auto count = std::make_shared<std::function<void(morv::sim::SimNvmeController&)>>();
    std::weak_ptr<std::function<void(morv::sim::SimNvmeController&)>> again = count;
    *count = [listed, again](morv::sim::SimNvmeController& c) {
        ++*listed;
        if (auto next = again.lock()) {
            c.onceAfter(true, opIdentify, *next);
        }
    };
    controller.onceAfter(true, opIdentify, *count);
    list();
    const unsigned counted = *listed;
    count.reset();
    return counted;
}

// Another drive may take the drive's names after the listing and before the
// confirmation reads its identity, with the serial and model numbers of the
// drive listed: its NQN or, without one, its namespace's NGUID and EUI64 are
// not those the listing read, and it is not formatted. The drive listed,
// found again under the same names, formats.
TEST_F(FormatAfterAnswer, ADriveWithTheListedSerialAndModelButAnotherIdentityIsNotFormatted) {
    using Change = std::function<void(Machine&, morv::sim::SimNvmeController&)>;
    const std::string driverNode = "/var/tmp/qrel/dev/nvme0n1";
    const std::string otherNqn = "nqn.2026-01.test.vaxel:other";
    struct Row {
        const char* name;
        Reach reach;
        uint8_t fna;
        std::vector<std::string> arguments;
        Change change;
        std::string note;
        // The drive's namespaces: with one, the listing finds one node of
        // the drive.
        size_t count = 2;
    };
    const std::vector<std::string> byIndex{"-drive_index", "0", "-format", "1"};
    const std::vector<std::string> bySerial{"-drive_serial", serial, "-format", "1"};
    const Row rows[] = {
        {"driver: a drive with an NQN takes the sockets", Reach::driver, formatsAll, byIndex,
         [=](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model).identity().subsystemNqn = otherNqn; },
         driverNode + " now answers with NQN " + otherNqn + ", not the drive that was listed (NQN (none))"},
        {"driver, chosen by serial, FNA 0: a drive with an NQN takes the sockets", Reach::driver, 0, bySerial,
         [=](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model).identity().subsystemNqn = otherNqn; },
         driverNode + " now answers with NQN " + otherNqn + ", not the drive that was listed (NQN (none))"},
        {"driver, no NQN: a drive with another NGUID takes the sockets", Reach::driver, formatsAll, byIndex,
         [](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model, 0x5A); },
         driverNode + " now answers with NGUID 5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a EUI64 0000000000000000, not the "
                      "drive that was listed (NGUID 00000000000000000000000000000000 EUI64 0000000000000000)"},
        {"driver, no NQN, FNA 0: a drive with another EUI64 takes the sockets", Reach::driver, 0, byIndex,
         [](Machine& m, morv::sim::SimNvmeController&) {
             morv::sim::SimNvmeController& other = m.restartAs(serial, model);
             std::vector<morv::sim::SimNvmeNamespace> spaces = other.namespaces();
             spaces[0].extendedUniqueId.fill(0x17);
             other.setNamespaces(spaces);
         },
         driverNode + " now answers with NGUID 00000000000000000000000000000000 EUI64 1717171717171717, not the "
                      "drive that was listed (NGUID 00000000000000000000000000000000 EUI64 0000000000000000)"},
        {"driver: the drive listed takes the sockets again", Reach::driver, formatsAll, byIndex,
         [](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model); }, ""},
        {"driver, chosen by serial, FNA 0: the drive listed takes the sockets again", Reach::driver, 0, bySerial,
         [](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model); }, ""},
        {"kernel: another drive's subsystem takes nvme0", Reach::kernel, formatsAll, byIndex,
         [=](Machine& m, morv::sim::SimNvmeController&) {
             m.rig.tree().file("/sys/class/nvme-subsystem/nvme-subsys0/subsysnqn", otherNqn + "\n");
         },
         "/dev/nvme0n1 now answers with NQN " + otherNqn +
             ", not the drive that was listed (NQN nqn.2026-01.example.sim:subsystem0)"},
        {"kernel: nothing changes", Reach::kernel, formatsAll, byIndex,
         [](Machine&, morv::sim::SimNvmeController&) {}, ""},
        {"driver, one namespace: a drive with an NQN takes the sockets", Reach::driver, formatsAll, byIndex,
         [=](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model).identity().subsystemNqn = otherNqn; },
         driverNode + " now answers with NQN " + otherNqn + ", not the drive that was listed (NQN (none))", 1},
        {"driver, one namespace, no NQN: a drive with another NGUID takes the sockets", Reach::driver, 0, bySerial,
         [](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model, 0xC3); },
         driverNode + " now answers with NGUID c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3 EUI64 0000000000000000, not the "
                      "drive that was listed (NGUID 00000000000000000000000000000000 EUI64 0000000000000000)",
         1},
        {"driver, one namespace: the drive listed takes the sockets again", Reach::driver, formatsAll, byIndex,
         [](Machine& m, morv::sim::SimNvmeController&) { m.restartAs(serial, model); }, "", 1},
        {"kernel, one namespace: another drive's subsystem takes nvme0", Reach::kernel, formatsAll, byIndex,
         [=](Machine& m, morv::sim::SimNvmeController&) {
             m.rig.tree().file("/sys/class/nvme-subsystem/nvme-subsys0/subsysnqn", otherNqn + "\n");
         },
         "/dev/nvme0n1 now answers with NQN " + otherNqn +
             ", not the drive that was listed (NQN nqn.2026-01.example.sim:subsystem0)",
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(row.reach, row.fna, row.count);
        std::string block;
        const unsigned listing = identifiesWhile(*machine.n, [&block] { block = blockOfDrive(); });
        ASSERT_GT(listing, 0u);
        afterIdentify(*machine.n, listing,
                      [&machine, &row](morv::sim::SimNvmeController& c) { row.change(machine, c); });

        const ConsoleRun run = runFerrowWith(row.arguments, "y\n");

        // One namespace is all a format can erase.
        expectOutcome(run, machine, confirmation(row.reach, row.count == 1 ? 0 : row.fna), block,
                      row.note.empty() ? completed : changed, row.note);
    }
}

// The listing and the confirmation keep the identity a driver socket's drive
// tells (Identify Controller and, without an NQN, Identify Namespace) to
// compare the drive with before the format. A reply of all zero or all FFh
// bytes that tells nothing is asked again, and the answer that tells is kept:
// the drive, unchanged, formats, whether it is listed alone (one namespace)
// or beside other drives. A reply that tells nothing twice is kept as it was
// read, so the drive that tells later is refused; and a drive swapped in
// after the listing asked again is still told from the drive listed.
TEST_F(FormatAfterAnswer, AnIdentityReplyThatTellsNothingIsAskedAgainWhereItIsKept) {
    constexpr int usual = morv::sim::SimNvmeController::usualAnswer;
    const std::string driverNode = "/var/tmp/qrel/dev/nvme0n1";
    const std::string listedNqn = "nqn.2026-01.test.vaxel:blank.listed";
    const std::string otherNqn = "nqn.2026-01.test.vaxel:blank.other";
    const std::string zeroIdentifiers = "NGUID 00000000000000000000000000000000 EUI64 0000000000000000";
    // Without an NQN: namespace N's NGUID is of bytes 3Bh + N.
    const std::string listedIdentifiers = "NGUID 3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c EUI64 0000000000000000";
    enum class Tells { nqn, namespaceIdentifiers };
    // FFh bytes as the refusal line shows them.
    const auto escapedFFh = [](size_t count) {
        std::string escaped;
        for (size_t each = 0; each < count; ++each) escaped += "\\377";
        return escaped;
    };
    struct Row {
        const char* name;
        Tells tells;
        // The answers of the listing's identity read of drive 0 with this
        // CNS in turn: 00h or FFh in every byte, or as usual.
        uint8_t cns;
        std::vector<int> fills;
        // Drive 0's namespaces (one: listed as the only node of the
        // drive), and the drives of their own beside it.
        size_t count;
        size_t others;
        // A drive with drive 0's serial and model numbers but another NQN
        // or NGUID takes its sockets once the listing is done.
        bool swapped;
        // The line on standard error; empty: the drive formats.
        std::string note;
        // Whose read is answered so: the listing's, or (a drive of one
        // namespace alone) the confirmation's.
        bool atConfirmation = false;
    };
    const Row rows[] = {
        {"Identify Controller of zeros once, alone", Tells::nqn, cnsController, {0x00}, 1, 0, false, ""},
        {"Identify Controller of FFh once, alone", Tells::nqn, cnsController, {0xFF}, 1, 0, false, ""},
        {"Identify Controller of zeros once, one of two drives", Tells::nqn, cnsController, {0x00}, 2, 1, false, ""},
        {"Identify Controller of FFh once, one of three drives", Tells::nqn, cnsController, {0xFF}, 1, 2, false, ""},
        {"Identify Namespace of zeros once, alone", Tells::namespaceIdentifiers, cnsNamespace, {0x00}, 1, 0, false,
         ""},
        {"Identify Namespace of zeros once, one of three drives", Tells::namespaceIdentifiers, cnsNamespace, {0x00},
         2, 2, false, ""},
        {"Identify Namespace of FFh once, one of two drives", Tells::namespaceIdentifiers, cnsNamespace, {0xFF}, 1,
         1, false, ""},
        {"Identify Controller of zeros twice, alone", Tells::nqn, cnsController, {0x00, 0x00}, 1, 0, false,
         driverNode + " now answers with NQN " + listedNqn + ", not the drive that was listed (NQN (none))"},
        {"Identify Controller of zeros twice, one of two drives", Tells::nqn, cnsController, {0x00, 0x00}, 2, 1,
         false, driverNode + " now answers with NQN " + listedNqn + ", not the drive that was listed (NQN (none))"},
        {"Identify Namespace of zeros twice, alone", Tells::namespaceIdentifiers, cnsNamespace, {0x00, 0x00}, 1, 0,
         false,
         driverNode + " now answers with " + listedIdentifiers + ", not the drive that was listed (" +
             zeroIdentifiers + ")"},
        {"Identify Namespace of zeros twice, one of three drives", Tells::namespaceIdentifiers, cnsNamespace,
         {0x00, 0x00}, 2, 2, false,
         driverNode + " now answers with " + listedIdentifiers + ", not the drive that was listed (" +
             zeroIdentifiers + ")"},
        {"Identify Controller of zeros once, then another NQN", Tells::nqn, cnsController, {0x00}, 1, 1, true,
         driverNode + " now answers with NQN " + otherNqn + ", not the drive that was listed (NQN " + listedNqn +
             ")"},
        {"Identify Namespace of zeros once, then another NGUID", Tells::namespaceIdentifiers, cnsNamespace, {0x00},
         2, 0, true,
         driverNode + " now answers with NGUID a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5 EUI64 0000000000000000, not the "
                      "drive that was listed (" +
             listedIdentifiers + ")"},
        {"the confirmation's Identify Controller of zeros once", Tells::nqn, cnsController, {0x00}, 1, 0, false, "",
         true},
        {"the confirmation's Identify Controller of FFh twice", Tells::nqn, cnsController, {0xFF, 0xFF}, 1, 0,
         false,
         driverNode + " now answers as serial " + serial + " model " + model +
             ", not the drive that was confirmed (serial " + escapedFFh(20) + " model " + escapedFFh(40) + ")",
         true},
        {"the confirmation's Identify Namespace of zeros once", Tells::namespaceIdentifiers, cnsNamespace, {0x00},
         1, 0, false, "", true},
        {"the confirmation's Identify Namespace of zeros twice", Tells::namespaceIdentifiers, cnsNamespace,
         {0x00, 0x00}, 1, 0, false,
         driverNode + " now answers with " + listedIdentifiers + ", not the drive that was confirmed (" +
             zeroIdentifiers + ")",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(Reach::driver, formatsAll, row.count);
        const auto identify = [&](morv::sim::SimNvmeController& c, uint8_t guidBase, const std::string& nqnOf) {
            if (row.tells == Tells::nqn) {
                c.identity().subsystemNqn = nqnOf;
                return;
            }
            std::vector<morv::sim::SimNvmeNamespace> spaces = c.namespaces();
            for (morv::sim::SimNvmeNamespace& space : spaces) {
                space.namespaceGuid.fill(static_cast<uint8_t>(guidBase + space.nsid));
            }
            c.setNamespaces(spaces);
        };
        identify(*machine.n, 0x3B, listedNqn);
        for (size_t other = 1; other <= row.others; ++other) {
            morv::sim::SimNvmeController& drive = machine.rig.addNvmeController(Machine::namespaces(1));
            drive.identity().modelNumber = model;
            drive.identity().serialNumber = "VXN000000000000000E" + std::to_string(other);
            identify(drive, static_cast<uint8_t>(0x40 + 0x10 * other), otherNqn + std::to_string(other));
            machine.server->addController("nvme" + std::to_string(other), drive);
        }
        std::string block;
        const unsigned listing = identifiesWhile(*machine.n, [&block] { block = blockOfDrive(); });
        ASSERT_GT(listing, 0u);
        // Identify Controller tests the controller socket and each
        // namespace socket before the listing reads the first namespace's
        // identity; Identify Namespace comes first as that read. Then the
        // listing reads the drive's attributes (one of each), and, for a
        // drive of one namespace alone, the confirmation reads the identity.
        std::vector<int> fills = row.fills;
        const size_t before = row.cns == cnsController ? row.count + 1 : 0;
        fills.insert(fills.begin(), row.atConfirmation ? before + 2 : before, usual);
        machine.n->queueBlankIdentify(row.cns, fills);
        if (row.swapped) {
            afterIdentify(*machine.n, listing + 1, [&machine, &identify, &otherNqn](morv::sim::SimNvmeController&) {
                morv::sim::SimNvmeController& other = machine.restartAs(serial, model);
                identify(other, 0xA4, otherNqn);
            });
        }

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

        expectOutcome(run, machine, confirmation(Reach::driver, row.count == 1 ? 0 : formatsAll), block,
                      row.note.empty() ? completed : changed, row.note);
    }
}

// A kernel controller whose serial and model numbers sysfs does not show is
// still compared with the listing once the answer is in: its Identify
// Controller data, read through the node as the listing read it, must tell
// the serial and model numbers the drive's block showed, and a read that
// fails formats nothing.
TEST_F(FormatAfterAnswer, AKernelControllerWithoutItsIdentityInSysfsIsComparedThroughIdentify) {
    using Change = std::function<void(morv::sim::SimNvmeController&)>;
    const std::string otherSerial = "VXN0000000000000000D";
    const std::string listedAs = ", not the drive that was listed (serial " + serial + " model " + model + ")";
    struct Row {
        const char* name;
        // What happens after the listing, before the confirmation; or, with
        // `whileAsked`, while the question waits.
        Change change;
        bool whileAsked;
        std::string result;
        std::string note;
    };
    const Row rows[] = {
        {"nothing changes", [](morv::sim::SimNvmeController&) {}, false, completed, ""},
        {"another serial number after the listing",
         [=](morv::sim::SimNvmeController& c) { c.identity().serialNumber = otherSerial; }, false, changed,
         "/dev/nvme0n1 now answers as serial " + otherSerial + " model " + model + listedAs},
        {"another model while asked",
         [](morv::sim::SimNvmeController& c) { c.identity().modelNumber = "VAXEL VMU0512NMC3A1"; }, true, changed,
         "/dev/nvme0n1 now answers as serial " + serial + " model VAXEL VMU0512NMC3A1" + listedAs},
        {"a serial number of FFh bytes while asked",
         [](morv::sim::SimNvmeController& c) { c.identity().serialNumber = std::string(20, '\xff'); }, true, changed,
         "/dev/nvme0n1 now answers as serial " + [] {
             std::string escaped;
             for (int each = 0; each < 20; ++each) escaped += "\\377";
             return escaped;
         }() + " model " + model + listedAs},
        {"Identify Controller fails while asked",
         [](morv::sim::SimNvmeController& c) { c.failIdentify(cnsController, invalidField); }, true, notRead, ""},
        {"Identify Controller times out while asked",
         [](morv::sim::SimNvmeController& c) { c.queueErrors(true, opIdentify, {ETIMEDOUT}); }, true, timedOut, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine(Reach::kernel);
        for (const char* attribute : {"serial", "model"}) {
            ASSERT_EQ(0, std::remove(machine.rig.tree().real(std::string("/sys/class/nvme/nvme0/") + attribute).c_str()));
        }
        std::string block;
        const unsigned listing = identifiesWhile(*machine.n, [&block] { block = blockOfDrive(); });
        ASSERT_GT(listing, 0u);
        std::function<void()> whileAsked;
        if (row.whileAsked) {
            whileAsked = [&] { row.change(*machine.n); };
        } else {
            afterIdentify(*machine.n, listing, row.change);
        }

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n", whileAsked);

        expectOutcome(run, machine, confirmation(Reach::kernel), block, row.result, row.note);
    }
}

}  // namespace format_after_answer_test
