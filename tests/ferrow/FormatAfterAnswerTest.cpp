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
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"

namespace format_after_answer_test {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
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

struct Machine {
    explicit Machine(Reach reach) {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        morv::sim::SimNvmeNamespace first, second;
        second.nsid = 2;
        if (reach == Reach::kernel) {
            n = &rig.addNvmeDrive(0, {first, second});
            use.subsystem(0, {"nvme0"});
        } else {
            server = &rig.addDriverServer();
            n = &rig.addNvmeController({first, second});
            server->addController("nvme0", *n);
        }
        n->identity().modelNumber = "VAXEL VMU0256NMC3A1";
        n->identity().serialNumber = "VXN0000000000000000C";
        // The format reaches both namespaces: the confirmation asks the
        // controller before the question too.
        n->identity().formatNvmAttributes = formatsAll;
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

// The confirmation as standard error shows it up to the question.
std::string confirmation(Reach reach) {
    const std::string dev = reach == Reach::kernel ? "/dev/" : "/var/tmp/qrel/dev/";
    return "WARNING! You have selected to format the drive!\nNamespace to format: " + dev +
           "nvme0n1 (namespace id 1)\nThis format erases every namespace of the drive:\n" + dev + "nvme0n1\n" +
           dev + "nvme0n2\n" + question;
}

std::string noteLine(const std::string& text) {
    return std::string(program_invocation_short_name) + ": " + text + "\n";
}

void scriptDriverFault(Machine& m, uint32_t request, Kind kind, int opcode, unsigned skip = 0, int64_t value = 0) {
    morv::sim::FakeDriverServer::Fault fault{kind, value};
    fault.opcode = opcode;
    fault.skip = skip;
    m.server->scriptFault(request, fault);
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
        {"driver: nothing changes", Reach::driver, [](Machine&) {}, completed},
        {"driver: silent on Identify Controller", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::silent, opIdentify); }, timedOut},
        {"driver: silent on Identify Namespace", Reach::driver,
         [](Machine& m) { scriptDriverFault(m, adminRequest, Kind::silent, opIdentify, 1); }, timedOut},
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

}  // namespace format_after_answer_test
