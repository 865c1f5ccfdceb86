// The format flow on a machine whose kernel uses some of its namespaces.
// Drive N is controller nvme0 with namespaces 1 and 2; controller nvme1 of
// the same NVM subsystem reaches namespace 3. The flow formats N's first
// namespace, /dev/nvme0n1 (drive index 0).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "sim/SimBlockUse.h"
#include "support/FakeCommands.h"

namespace format_in_use_test {

using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;

const std::string inUse = "Selected drive is in use (mounted, swap, or part of a volume); it was not formatted.";
const std::string partitioned = "Selected Drive contains a partition. Remove all partitions to proceed.";
const std::string completed = "Completed successfully.";
const std::string warning = "WARNING! You have selected to format the drive!\n";
const std::string question = "Proceed with the format? (Y|N): ";

// FNA bits: a format reaches every namespace; a secure erase does.
constexpr uint8_t formatsAll = 0x1;
constexpr uint8_t erasesAll = 0x2;

struct Machine {
    Machine() {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    // N, its sibling controller and their subsystem, all idle.
    void kernelDrives() {
        morv::sim::SimNvmeNamespace first, second, third;
        second.nsid = 2;
        third.nsid = 3;
        n = &rig.addNvmeDrive(0, {first, second});
        sibling = &rig.addNvmeDrive(1, {third});
        for (morv::sim::SimNvmeController* each : {n, sibling}) {
            each->identity().modelNumber = "VAXEL VMU0256NMC3A1";
            each->identity().serialNumber = "VXN0000000000000000C";
            each->identity().firmwareRevision = "QXVX0300";
        }
        sibling->identity().controllerId = 2;
        use.subsystem(0, {"nvme0", "nvme1"});
    }

    // N reached only through the user-space driver's socket.
    void socketDrive() {
        morv::sim::FakeDriverServer& server = rig.addDriverServer();
        n = &rig.addNvmeController();
        server.addController("nvme0", *n);
        n->identity().modelNumber = "VAXEL VMU0256NMC3A1";
        n->identity().serialNumber = "VXN0000000000000000C";
    }

    size_t formatsSent() const { return n->formats().size() + (sibling ? sibling->formats().size() : 0); }

    std::vector<std::string> exclusiveOpens() {
        std::vector<std::string> paths;
        for (const auto& open : rig.platform().opens()) {
            if ((open.flags & O_EXCL) != 0) {
                paths.push_back(open.path);
            }
        }
        return paths;
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    morv::sim::SimBlockUse use{rig};
    morv::sim::SimNvmeController* n = nullptr;
    morv::sim::SimNvmeController* sibling = nullptr;
};

// The result line, the exit status and how many Format NVM commands went out.
void expectOutcome(const ConsoleRun& run, const std::string& result, size_t formats, const Machine& machine) {
    const std::string last = "\nResult: " + result + "\n";
    ASSERT_GE(run.out.size(), last.size()) << run.out;
    EXPECT_EQ(last, run.out.substr(run.out.size() - last.size())) << run.out;
    EXPECT_EQ(result == completed || result == "Canceled." ? 0 : 1, run.exitStatus);
    EXPECT_EQ(formats, machine.formatsSent());
}

class FormatInUse : public ::testing::Test {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }
};

TEST_F(FormatInUse, EachWayTheSystemUsesANamespaceRefusesTheFormat) {
    using Setup = std::function<void(Machine&)>;
    struct Row {
        const char* name;
        uint8_t fna;
        Setup setup;
        std::string secureErase;
        std::string result;
        size_t formats;
    };
    const Setup idle = [](Machine&) {};
    const Setup otherMounted = [](Machine& m) { m.use.mount("nvme1n3", "/other"); };
    const Row rows[] = {
        {"nothing in use", 0, idle, "1", completed, 1},
        {"mounted namespace", 0, [](Machine& m) { m.use.mount("nvme0n1", "/data"); }, "1", inUse, 0},
        {"mounted partition", 0, [](Machine& m) { m.use.mount(m.use.partition("nvme0n1", 1), "/data"); }, "1",
         partitioned, 0},
        {"swap", 0, [](Machine& m) { m.use.swap("nvme0n1"); }, "1", inUse, 0},
        {"holder", 0, [](Machine& m) { m.use.hold("nvme0n1", "dm-0"); }, "1", inUse, 0},
        {"exclusive open busy only", 0, [](Machine& m) { m.use.claim("nvme0n1"); }, "1", inUse, 0},
        {"other namespace mounted, not reached", 0, otherMounted, "1", completed, 1},
        {"other namespace mounted, FNA bit 0", formatsAll, otherMounted, "0", inUse, 0},
        {"other namespace busy, FNA bit 0", formatsAll, [](Machine& m) { m.use.claim("nvme0n2"); }, "0", inUse, 0},
        {"other namespace partitioned, FNA bit 0", formatsAll, [](Machine& m) { m.use.partition("nvme0n2", 1); },
         "0", partitioned, 0},
        {"other namespaces idle, FNA bit 0", formatsAll, idle, "0", completed, 1},
        {"other namespace mounted, FNA bit 1, SES 0", erasesAll, otherMounted, "0", completed, 1},
        {"other namespace mounted, FNA bit 1, SES 1", erasesAll, otherMounted, "1", inUse, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives();
        machine.n->identity().formatNvmAttributes = row.fna;
        row.setup(machine);

        const ConsoleRun run =
            runFerrowWith({"-drive_index", "0", "-format", row.secureErase, "0", "0", "0", "0"}, "y\n");

        expectOutcome(run, row.result, row.formats, machine);
    }
}

TEST_F(FormatInUse, ASocketDriveIsNotCheckedAgainstTheKernel) {
    Machine machine;
    machine.socketDrive();
    // Whatever the kernel holds has nothing to do with the socket's namespace.
    machine.use.mount("nvme0n1", "/data");
    machine.use.claim("nvme0n1");

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    EXPECT_TRUE(machine.exclusiveOpens().empty());
}

// The namespace nodes that descriptors opened exclusively still refer to.
std::vector<std::string> heldExclusively(Machine& machine) {
    std::vector<std::string> held;
    for (const auto& open : machine.rig.platform().opens()) {
        char target[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(open.result);
        const ssize_t length = open.result >= 0 ? readlink(link.c_str(), target, sizeof target) : -1;
        if ((open.flags & O_EXCL) != 0 && length > 0 &&
            std::string(target, static_cast<size_t>(length)) == machine.rig.tree().real(open.path) &&
            std::find(held.begin(), held.end(), open.path) == held.end()) {
            held.push_back(open.path);
        }
    }
    std::sort(held.begin(), held.end());
    return held;
}

TEST_F(FormatInUse, TheReachedNamespacesAreHeldExclusivelyUntilTheFormatHasCompleted) {
    Machine machine;
    machine.kernelDrives();
    machine.n->identity().formatNvmAttributes = formatsAll;
    std::vector<std::string> heldDuringFormat;
    machine.n->onceAfter(true, 0x80,
                         [&](morv::sim::SimNvmeController&) { heldDuringFormat = heldExclusively(machine); });

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1"}, "y\n");

    expectOutcome(run, completed, 1, machine);
    EXPECT_EQ((std::vector<std::string>{"/dev/nvme0n1", "/dev/nvme0n2", "/dev/nvme1n3"}), heldDuringFormat);
    EXPECT_TRUE(heldExclusively(machine).empty());
}

TEST_F(FormatInUse, TheConfirmationNamesWhatTheFormatErases) {
    struct Row {
        const char* name;
        uint8_t fna;
        std::string secureErase;
        std::string expected;
    };
    const std::string own = "Namespace to format: /dev/nvme0n1 (namespace id 1)\n";
    const std::string every = "This format erases every namespace of the drive:\n/dev/nvme0n1\n/dev/nvme0n2\n"
                              "/dev/nvme1n3\n";
    const Row rows[] = {
        {"one namespace", 0, "1", warning + own + question},
        {"FNA bit 0", formatsAll, "0", warning + own + every + question},
        {"FNA bit 1 with a secure erase", erasesAll, "2", warning + own + every + question},
        {"FNA bit 1 without one", erasesAll, "0", warning + own + question},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Machine machine;
        machine.kernelDrives();
        machine.n->identity().formatNvmAttributes = row.fna;

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", row.secureErase}, "n\n");

        EXPECT_EQ(row.expected, run.err);
        expectOutcome(run, "Canceled.", 0, machine);
    }
}

}  // namespace format_in_use_test
