// ferrow runs that need another module folder beside the tool than the
// build's own: this test program is linked again as "ferrow" into a fresh
// folder with a FirmPacks folder of the test's making beside it, and runs one
// of the disabled tests below there, in a process of its own. Those tests
// check what the tool prints; the test that started them checks that they
// ran and passed.
//
// - A SAS drive's update that fails at one WRITE BUFFER (no module of the
//   bundled one's lines is a SAS line, so a test module offers an image of
//   three chunks to any drive).
// - A module folder writable by its group: refused, with the reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

extern char** environ;

namespace {

using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;
using morv::sim::SimSgDevice;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool copyFile(const std::string& from, const std::string& to, mode_t mode) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    if (!in || !out) {
        return false;
    }
    out << in.rdbuf();
    out.close();
    return ::chmod(to.c_str(), mode) == 0;
}

// The folder of the copied tool; removed with everything in it.
class ToolCopy {
public:
    explicit ToolCopy(mode_t firmPacksMode) {
        std::string pattern = std::string(FERROW_BIN_DIR) + "/tool-copy-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
            return;
        }
        folder = name.data();
        ::chmod(folder.c_str(), 0755);
        firmPacks = folder + "/FirmPacks";
        ::mkdir(firmPacks.c_str(), 0700);
        ::chmod(firmPacks.c_str(), firmPacksMode);
        char self[PATH_MAX] = {};
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        const std::string tool = folder + "/ferrow";
        if (length <= 0 || (::link(self, tool.c_str()) != 0 && !copyFile(self, tool, 0755))) {
            ADD_FAILURE() << "cannot place this program at " << tool;
        }
    }

    ~ToolCopy() {
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    void addModule(const std::string& variant) {
        const std::string from = std::string(MORV_FIRMWARE_TEST_MODULES) + "/" + variant + ".so";
        EXPECT_TRUE(copyFile(from, firmPacks + "/" + variant + ".so", 0755)) << from;
    }

    // Runs the disabled test `name` of this file in the copy; its output, or
    // a failure when it did not run and pass.
    void runPassing(const std::string& name) {
        const std::string log = folder + "/run.log";
        const std::string tool = folder + "/ferrow";
        std::vector<std::string> words{tool, "--gtest_filter=DISABLED_BesideTool." + name,
                                       "--gtest_also_run_disabled_tests"};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(&word[0]);
        }
        argv.push_back(nullptr);
        // Not split into shards as this process may be.
        std::vector<char*> environment;
        for (char** each = environ; *each != nullptr; ++each) {
            if (std::strncmp(*each, "GTEST_", 6) != 0) {
                environment.push_back(*each);
            }
        }
        environment.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0) << std::strerror(spawned);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string output = readAll(log);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    }

    std::string folder;
    std::string firmPacks;
};

// The folder of the running program.
std::string ownFolder() {
    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind('/'));
}

TEST(ModuleBesideTool, ScsiUpdateStopsAtTheFailedWriteBuffer) {
    ToolCopy copy(0755);
    copy.addModule("threechunks");
    copy.runPassing("ScsiUpdateStopsAtTheFailedWriteBuffer");
}

TEST(ModuleBesideTool, GroupWritableModuleFolderIsRefusedWithTheReason) {
    ToolCopy copy(0775);
    copy.addModule("threechunks");
    copy.runPassing("GroupWritableModuleFolderIsRefusedWithTheReason");
}

// ---- Run in the copy --------------------------------------------------------

constexpr uint8_t opWriteBuffer = 0x3B;
constexpr size_t chunks = 3;

std::vector<uint8_t> fixedSense(uint8_t senseKey, uint8_t asc) { return SimSgDevice::fixedSense(senseKey, asc, 0); }

struct ScsiRow {
    const char* name;
    unsigned chunk;
    SimSgDevice::Injection injection;
    std::string outcome;
    int exitStatus;
};

class BesideToolRun : public ::testing::Test {
protected:
    BesideToolRun() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    morv::test::FakeCommands programs;
};

using DISABLED_BesideTool = BesideToolRun;

TEST_F(DISABLED_BesideTool, ScsiUpdateStopsAtTheFailedWriteBuffer) {
    using Sg = SimSgDevice::Injection;
    const std::string updated =
        "Firmware update successful.\n--> Firmware updated successfully. Please reboot the system.\n";
    const std::string failed = "--> Firmware update failed.\n";
    const Sg checkCondition = Sg().withStatus(SimSgDevice::statusCheckCondition);
    const ScsiRow rows[] = {
        // CHECK CONDITION with no sense bytes written: the chunk's outcome is unknown.
        {"second chunk, empty sense", 2, Sg(checkCondition).withSense({}), failed, 1},
        {"first chunk, medium error", 1, Sg(checkCondition).withSense(fixedSense(0x03, 0x0C)), failed, 1},
        {"second chunk, aborted command", 2, Sg(checkCondition).withSense(fixedSense(0x0B, 0x00)), failed, 1},
        {"third chunk, busy", 3, Sg().withStatus(SimSgDevice::statusBusy), failed, 1},
        {"third chunk, host time-out", 3, Sg().withHostStatus(0x03), failed, 1},
        {"second chunk, recovered error", 2, Sg(checkCondition).withSense(fixedSense(0x01, 0x17)), updated, 0},
    };
    for (const ScsiRow& row : rows) {
        SCOPED_TRACE(row.name);
        morv::sim::Rig rig;
        morv::sim::SimScsiDisk& disk = rig.addScsiDisk(0);
        disk.setVendor("VAXEL").setProduct("VAXEL SAS SSD").setRevision("R001").setVendorSpecific("VXS00001");
        disk.injectWhen([](const SimSgDevice::Request& request) { return request.cdb.at(0) == opWriteBuffer; },
                        row.chunk, row.injection);

        const ConsoleRun run = runFerrowWith({}, "y\n");

        const std::string ending = "Updating firmware...\n\n" + row.outcome + "\n\n";
        EXPECT_EQ(run.out.substr(run.out.size() - std::min(run.out.size(), ending.size())), ending) << run.out;
        EXPECT_NE(run.out.find("New Firmware:\t\tR002\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.exitStatus, row.exitStatus);
        EXPECT_EQ(disk.writeBuffers().size(), row.exitStatus == 0 ? chunks : row.chunk);
    }
}

TEST_F(DISABLED_BesideTool, GroupWritableModuleFolderIsRefusedWithTheReason) {
    morv::sim::Rig rig;
    morv::sim::SimNvmeController& drive = rig.addNvmeDrive(0);
    drive.identity().modelNumber = "VAXEL VFR0480ASD3A1";
    drive.identity().serialNumber = "VXU0000000000000000A";
    drive.identity().firmwareRevision = "QXVX0110";

    const ConsoleRun run = runFerrowWith({}, "y\n");

    EXPECT_NE(run.err.find("ferrow: ignoring module folder " + ownFolder() +
                           "/FirmPacks: writable by group or others\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\n--> No firmware module found.\n"), std::string::npos) << run.out;
    EXPECT_TRUE(drive.firmwareImage().empty());
}

}  // namespace
