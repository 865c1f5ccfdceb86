// The format flow end to end: N is a Vaxel NVMe drive on namespace 1, X a
// drive of another maker and A a Vaxel SATA drive.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "sim/NvmeAdminCalls.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;

const std::string rule(70, '-');
const std::string invalidLines = "\nResult: Invalid parameters specified.\n";
const std::string notFoundLines = "\nResult: Device not found based on identifier provided.\n";
const std::string prompt = "WARNING! You have selected to format the drive!\nProceed with the format? (Y|N): ";
const std::string formatting = "Formatting...(This can take several minutes to complete)\n";

constexpr uint8_t opFormat = 0x80;
constexpr uint8_t opSetFeatures = 0x09;
constexpr uint8_t opGetFeatures = 0x0A;
constexpr unsigned long namespaceIdRequest = 0x4E40;  // NVME_IOCTL_ID

// Each test drives the whole tool through runFerrowWith and then compares the text on both
// streams, the exit status and the admin commands recorded for N. In this rig N answers to drive
// index 0 and the SATA drive to index 2.
class FormatFlow : public ::testing::Test {
protected:
    FormatFlow() : n(rig.addNvmeDrive(0)), x(rig.addNvmeDrive(1)), a(rig.addSataDrive(0)) {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        n.identity().modelNumber = "VAXEL VFR0960ASD3A1";
        n.identity().serialNumber = "VXN0000000000000000C";
        n.identity().firmwareRevision = "QXVX0300";
        x.identity().modelNumber = "OTHER MAKER NVME DISK";
        x.identity().serialNumber = "OM0000000000002";
        a.identify().setModel("VAXEL VMS0256AMC2A1").setSerial("VXA00000000000000001").setFirmware("QXVA0100");
    }

    void SetUp() override { setenv("TERM", "dumb", 1); }

    // N's block as the show flow prints it.
    std::string blockOf(const std::string& index) {
        // The banner is cut off by its length, so the output has to begin with it; output shorter
        // than the banner makes substr throw. EXPECT stands here because ASSERT needs a function
        // that returns void. What remains is the text a format run prints between the banner and
        // its own lines.
        const ConsoleRun shown = runFerrowWith({"-drive_index", index});
        EXPECT_EQ(0, shown.exitStatus) << index;
        return shown.out.substr(bannerText().size());
    }

    // Every command of the format and its handshake that reached N.
    std::vector<morv::sim::NvmeAdminCall> formatCalls() const {
        std::vector<morv::sim::NvmeAdminCall> found;
        for (uint32_t node : {0u, 1u}) {
            // Calls are gathered node by node, so their order holds within one node but not
            // between the two. Other admin traffic is dropped by opcode, which lets a test expect
            // exactly one entry although a show run may have gone to the same drive before.
            for (const auto& call : morv::sim::nvmeAdminCalls(*n.node(node))) {
                if (call.opcode == opFormat || call.opcode == opSetFeatures || call.opcode == opGetFeatures) {
                    found.push_back(call);
                }
            }
        }
        return found;
    }

    morv::test::FakeCommands programs;
    // Declared ahead of n, x and a: members are constructed in declaration order, and those
    // references are bound by calls on rig.
    morv::sim::Rig rig;
    morv::sim::SimNvmeController& n;
    morv::sim::SimNvmeController& x;
    morv::sim::SimSatDrive& a;
};

TEST_F(FormatFlow, AcceptedFormatSendsOneFormatNvm) {
    const std::string block = blockOf("0");
    ASSERT_NE(std::string::npos, block.find("Model:\t\t\tVAXEL VFR0960ASD3A1\n"));

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1", "0", "0", "0", "0"}, "y\n");

    EXPECT_EQ(bannerText() + block + formatting + "\nResult: Completed successfully.\n", run.out);
    EXPECT_EQ(prompt, run.err);
    EXPECT_EQ(0, run.exitStatus);
    const auto sent = formatCalls();
    ASSERT_EQ(1u, sent.size()) << morv::sim::describe(sent);
    EXPECT_EQ(opFormat, sent[0].opcode);
    // The secure erase setting occupies bits 9 to 11 of command dword 10, so setting 1 gives 1 <<
    // 9 = 0x200. The other four parameters are 0 and leave the rest clear.
    EXPECT_EQ(0x00000200u, sent[0].cdw10);
    EXPECT_EQ(1u, sent[0].nsid);
    // 7200 seconds are 7200000 ms: the command itself has to carry two hours.
    EXPECT_EQ(7200u * 1000u, sent[0].timeoutMs);
    EXPECT_EQ(0u, sent[0].dataLength);
}

TEST_F(FormatFlow, AbsentParametersAreZeroNotTheDriveDefaults) {
    morv::sim::SimNvmeNamespace formatted;
    n.setNamespaces({formatted});
    // Selects the drive by serial number instead of index and answers with a capital Y, so both
    // forms are covered too.
    const ConsoleRun run = runFerrowWith({"-drive_serial", "VXN0000000000000000C", "-format"}, "Y\n");
    EXPECT_EQ(0, run.exitStatus) << run.out;
    const auto sent = formatCalls();
    ASSERT_EQ(1u, sent.size()) << morv::sim::describe(sent);
    EXPECT_EQ(0u, sent[0].cdw10);
}

TEST_F(FormatFlow, DeclinedFormatSendsNothing) {
    const std::string block = blockOf("0");
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format"}, "n\n");
    EXPECT_EQ(bannerText() + block + "\nResult: Canceled.\n", run.out);
    EXPECT_EQ(prompt, run.err);
    EXPECT_EQ(0, run.exitStatus);
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(FormatFlow, BadParametersEndTheFlowBeforeTheDriveBlock) {
    // Each row breaks the parsing of one list: a value above 255, trailing letters, a sign, an
    // empty string, a number too long for any integer type, and a sixth parameter. Nothing is
    // asked, so standard error stays empty although "y" is waiting on the input.
    const std::vector<std::vector<std::string>> cases{
        {"-drive_index", "0", "-format", "1", "256"},
        {"-drive_index", "0", "-format", "1a"},
        {"-drive_index", "0", "-format", "-1"},
        {"-drive_index", "0", "-format", ""},
        {"-drive_index", "0", "-format", "0", "0", "0", "0", "99999999999999999999999"},
        {"-drive_index", "0", "-format", "1", "0", "0", "0", "0", "0"},
    };
    for (const auto& arguments : cases) {
        const ConsoleRun run = runFerrowWith(arguments, "y\n");
        EXPECT_EQ(bannerText() + invalidLines, run.out) << arguments.back();
        EXPECT_EQ("", run.err);
        EXPECT_EQ(1, run.exitStatus);
    }
    EXPECT_TRUE(formatCalls().empty());

    // A selector with a bad value gives both messages, the invalid one first; an index beyond the
    // rig's three drives, as below, gives the second alone.
    const ConsoleRun wrongSelector = runFerrowWith({"-drive", "x", "-format", "1"}, "y\n");
    EXPECT_EQ(bannerText() + invalidLines + notFoundLines, wrongSelector.out);
    EXPECT_EQ("", wrongSelector.err);
    EXPECT_EQ(1, wrongSelector.exitStatus);

    const ConsoleRun noDrive = runFerrowWith({"-drive_index", "7", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + notFoundLines, noDrive.out);
    EXPECT_EQ(1, noDrive.exitStatus);
}

TEST_F(FormatFlow, RefusedInputsAreReportedAfterConfirmationWithoutACommand) {
    const std::string block = blockOf("0");
    struct Case {
        std::vector<std::string> parameters;
        std::string result;
    };
    // The rows show the order of the parameters: secure erase, protection information, LBA format,
    // its location, metadata settings. All values here parse as numbers, 255 included, and are
    // refused only by their meaning, which is why the block and the question come first.
    const std::vector<Case> cases{
        {{"3"}, "Invalid setting for secure erase."},
        {{"0", "0", "255"}, "Invalid LBA format."},
        {{"0", "4"}, "Invalid protection information value."},
        {{"0", "0", "0", "2"}, "Invalid protection information location."},
        {{"0", "0", "0", "0", "2"}, "Invalid metadata settings."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"-drive_index", "0", "-format"};
        arguments.insert(arguments.end(), c.parameters.begin(), c.parameters.end());
        const ConsoleRun run = runFerrowWith(arguments, "y\n");
        EXPECT_EQ(bannerText() + block + formatting + "\nResult: " + c.result + "\n", run.out);
        EXPECT_EQ(prompt, run.err);
        EXPECT_EQ(1, run.exitStatus);
    }
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(FormatFlow, ADriveWithoutAUsableNamespaceIsNotFormatted) {
    // The namespace node does not tell its id, so the drive keeps the all-namespaces id.
    n.failRequest(namespaceIdRequest, ENOTTY);
    // Taken after the request has been made to fail, so that the show run and the format run
    // describe the drive in the same state.
    const std::string block = blockOf("0");
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + block + formatting + "\nResult: Invalid arguments.\n", run.out);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(FormatFlow, ASataDriveDoesNotSpeakNvme) {
    const std::string list = runFerrowWith({"-drive_list"}).out;
    ASSERT_NE(std::string::npos, list.find("Model:\t\t\tVAXEL VMS0256AMC2A1\n")) << list;
    const std::string block = blockOf("2");
    const ConsoleRun run = runFerrowWith({"-drive_index", "2", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + block + formatting + "\nResult: Device does not support this command set.\n", run.out);
    EXPECT_EQ(prompt, run.err);
    EXPECT_EQ(1, run.exitStatus);
}

}  // namespace
