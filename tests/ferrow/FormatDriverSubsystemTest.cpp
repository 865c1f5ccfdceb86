// The format flow on a drive reached through the user-space driver whose NVM
// subsystem has several controllers, each serving sockets for its own
// namespaces. When the format reaches every namespace of the subsystem, the
// confirmation names the sockets of every controller of the drive (by the
// identity rule the listing groups nodes by), those of a controller that does
// not tell whether it is one of them marked as possible, and none of another
// drive's controller. The flow formats the drive's first namespace,
// /var/tmp/qrel/dev/nvme0n1 (drive index 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace format_driver_subsystem_test {

using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;

const std::string model = "VAXEL VMU0256NMC3A1";
const std::string serial = "VXN0000000000000000C";
const std::string otherSerial = "VXN0000000000000000D";
// One NQN for every unit of the maker: only the serial number tells the
// drives apart.
const std::string vendorNqn = "nqn.2026-01.test.vaxel:every.unit";

const std::string warning = "WARNING! You have selected to format the drive!\n";
const std::string own = "Namespace to format: /var/tmp/qrel/dev/nvme0n1 (namespace id 1)\n";
const std::string heading = "This format erases every namespace of the drive:\n";
const std::string question = "Proceed with the format? (Y|N): ";
const std::string possibly = " (may belong to the drive: its controller cannot be told apart from the drive's)";

// FNA bits: a format reaches every namespace; a secure erase does.
constexpr uint8_t formatsAll = 0x1;
constexpr uint8_t erasesAll = 0x2;

// A controller of the row: its namespaces, its drive, whether it answers.
struct Controller {
    std::vector<uint32_t> namespaces;
    std::string serial;
    std::string nqn = vendorNqn;
    // Identify Namespace of each namespace reports this NGUID (zero: none).
    uint8_t guidByte = 0;
    bool answers = true;
};

struct Row {
    const char* name;
    std::vector<Controller> controllers;  // nvme0, nvme1, ...
    uint8_t fna;
    std::string secureErase;
    // The sockets after the heading, one a line; none: no heading.
    std::vector<std::string> erased;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FormatDriverSubsystem : public ::testing::TestWithParam<Row> {
protected:
    FormatDriverSubsystem() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        morv::sim::FakeDriverServer& server = rig.addDriverServer();
        const Row& row = GetParam();
        for (size_t i = 0; i < row.controllers.size(); ++i) {
            const Controller& layout = row.controllers[i];
            std::vector<morv::sim::SimNvmeNamespace> spaces;
            for (uint32_t nsid : layout.namespaces) {
                morv::sim::SimNvmeNamespace space;
                space.nsid = nsid;
                if (layout.guidByte != 0) {
                    space.namespaceGuid.fill(layout.guidByte);
                    space.namespaceGuid[0] = static_cast<uint8_t>(nsid);
                }
                spaces.push_back(space);
            }
            morv::sim::SimNvmeController& controller = rig.addNvmeController(spaces);
            controller.identity().modelNumber = model;
            controller.identity().serialNumber = layout.serial;
            controller.identity().subsystemNqn = layout.nqn;
            controller.identity().controllerId = static_cast<uint16_t>(i + 1);
            controller.identity().formatNvmAttributes = row.fna;
            if (!layout.answers) {
                // Invalid field in command: it tells nothing of itself.
                controller.setReturnValue(true, 0x06, 0x4002);
            }
            server.addController("nvme" + std::to_string(i), controller);
            controllers.push_back(&controller);
        }
    }

    std::string confirmation() const {
        const Row& row = GetParam();
        std::string text = warning + own;
        if (!row.erased.empty()) {
            text += heading;
            for (const std::string& socket : row.erased) {
                text += socket + "\n";
            }
        }
        return text + question;
    }

    // Format NVM commands each controller received.
    std::vector<size_t> formats() const {
        std::vector<size_t> counts;
        for (const morv::sim::SimNvmeController* controller : controllers) {
            counts.push_back(controller->formats().size());
        }
        return counts;
    }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    std::vector<morv::sim::SimNvmeController*> controllers;
};

// The result line and the exit status.
void expectResult(const ConsoleRun& run, const std::string& result) {
    const std::string last = "\nResult: " + result + "\n";
    ASSERT_GE(run.out.size(), last.size()) << run.out;
    EXPECT_EQ(last, run.out.substr(run.out.size() - last.size())) << run.out;
    EXPECT_EQ(0, run.exitStatus);
}

TEST_P(FormatDriverSubsystem, TheConfirmationNamesTheSocketsOfEveryControllerOfTheDrive) {
    const ConsoleRun declined = runFerrowWith({"-drive_index", "0", "-format", GetParam().secureErase}, "n\n");
    EXPECT_EQ(confirmation(), declined.err);
    expectResult(declined, "Canceled.");
    std::vector<size_t> none(controllers.size(), 0);
    EXPECT_EQ(none, formats());

    // The format itself goes to the formatted controller alone.
    const ConsoleRun accepted = runFerrowWith({"-drive_index", "0", "-format", GetParam().secureErase}, "y\n");
    EXPECT_EQ(confirmation(), accepted.err);
    expectResult(accepted, "Completed successfully.");
    std::vector<size_t> once = none;
    once[0] = 1;
    EXPECT_EQ(once, formats());
}

const std::string socket = "/var/tmp/qrel/dev/";

const Row rows[] = {
    // Namespace 1 on nvme0, namespace 2 on nvme1; nvme2 is another drive
    // behind the same NQN.
    {"FnaBit0", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, formatsAll, "0",
     {socket + "nvme0n1", socket + "nvme1n2"}},
    {"FnaBit1WithSecureErase", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, erasesAll, "1",
     {socket + "nvme0n1", socket + "nvme1n2"}},
    {"FnaBit1WithoutSecureErase", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, erasesAll, "0", {}},
    {"FnaClear", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, 0, "1", {}},
    {"TwoNamespacesOnOneControllerAndAThirdOnTheOther", {{{1, 2}, serial}, {{3}, serial}}, formatsAll, "0",
     {socket + "nvme0n1", socket + "nvme0n2", socket + "nvme1n3"}},
    // The drive's own sockets are all it is known to erase.
    {"OnlyAnotherDriveBeside", {{{1}, serial}, {{1, 2}, otherSerial}}, formatsAll, "0", {}},
    {"AControllerThatDoesNotAnswer",
     {{{1}, serial}, {{2}, serial, vendorNqn, 0, false}, {{1}, otherSerial}}, formatsAll, "0",
     {socket + "nvme0n1", socket + "nvme1n2" + possibly}},
    // Blank serial numbers name no drive: a controller that agrees with the
    // drive in everything else may be one of it; one that does not is not.
    {"BlankSerials", {{{1}, ""}, {{2}, ""}, {{1}, otherSerial}}, formatsAll, "0",
     {socket + "nvme0n1", socket + "nvme1n2" + possibly}},
    // Without an NQN, a controller that reaches the formatted namespace
    // (one NGUID) is of the drive, one that does not is not.
    {"NoNqnOneNamespaceGuid", {{{1}, serial, "", 0x5A}, {{1, 2}, serial, "", 0x5A}, {{1}, serial, "", 0x6B}},
     formatsAll, "0", {socket + "nvme0n1", socket + "nvme1n1", socket + "nvme1n2"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, FormatDriverSubsystem, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace format_driver_subsystem_test
