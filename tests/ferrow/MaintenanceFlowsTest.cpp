// The format and background-processing flows end to end. In scan order: N, a
// Vaxel NVMe drive on namespace 1 of a line with the vendor telemetry record;
// X, a drive of another maker; F, a Vaxel NVMe drive of a line without it; A,
// a Vaxel SATA drive with the record.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <regex>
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
using ferrow_test::rule;
using ferrow_test::invalidLines;
using ferrow_test::notFoundLines;

// The warning and the question are expected on standard error, while the drive block, the progress
// text and the result are expected on standard output, so the tests compare the two streams
// separately.
const std::string warning = "WARNING! You have selected to format the drive!\n";
const std::string question = "Proceed with the format? (Y|N): ";
// N's confirmation names its namespace.
const std::string prompt = warning + "Namespace to format: /dev/nvme0n1 (namespace id 1)\n" + question;
// Expected only after an accepted question: a declined format goes straight from the drive block
// to its result line.
const std::string formatting = "Formatting...(This can take several minutes to complete)\n";

constexpr uint8_t opFormat = 0x80;
constexpr uint8_t opSetFeatures = 0x09;
constexpr uint8_t opGetFeatures = 0x0A;
constexpr unsigned long namespaceIdRequest = 0x4E40;  // NVME_IOCTL_ID
constexpr uint8_t opGetLogPage = 0x02;
constexpr uint8_t ataVendorFb = 0xFB;
// Used twice: to queue records on the simulated SATA drive, and to check the feature value of the
// vendor command that fetched them.
constexpr uint8_t rdtFeature = 0x2B;

// A vendor telemetry record whose background-processing value (bytes 336 to
// 343, little-endian) is `value`; the other bytes are not zero.
std::vector<uint8_t> rdtRecord(uint64_t value) {
    // The filler is non-zero so that a value read from the wrong offset comes out as 0xA5 bytes
    // instead of passing for 0. The 1024 bytes are two 512-byte sectors, the count the SATA test
    // expects in the command.
    std::vector<uint8_t> record(1024, 0xA5);
    for (size_t i = 0; i < 8; ++i) {
        // Lowest byte first: 0x0100000000000002 puts 0x02 at byte 336, 0x01 at byte 343 and zeros
        // between them.
        record[336 + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    return record;
}

// The report lines, in order, with their date and time prefix checked and
// taken off.
std::vector<std::string> reportLines(const std::string& text) {
    // The capture group starts at the colon, so a kept line reads ": NOT STARTED", and expected
    // strings need that leading colon and space.
    static const std::regex stamped("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}(: .*)$");
    std::vector<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; the step at the end of the
        // loop then sets start to the size, which ends the loop.
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::smatch match;
        // The whole line must match, so the banner, the drive block and the result line are
        // dropped here. Tests that care about those compare the full output instead.
        if (std::regex_match(line, match, stamped)) {
            found.push_back(match[1]);
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return found;
}

// The output with each date and time prefix of a report line replaced by "<now>".
std::string unstamped(const std::string& text) {
    // The match consumes the newline before a stamp, so the replacement puts it back through $1;
    // without that, a report line would be joined to the line above it.
    static const std::regex stamp("(^|\n)\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}: ");
    return std::regex_replace(text, stamp, "$1<now>: ");
}

// Each test gets a fresh rig with the four drives, so queued records, recorded commands and
// recorded sleeps start anew. Within one test they accumulate over the runs, which is why some
// tests note a starting count first.
class MaintenanceFlows : public ::testing::Test {
protected:
    // The order of these calls matters: the tests pass fixed indexes, 0 for N, 2 for F and 3 for
    // A. Adding a drive in between can make them address another one.
    MaintenanceFlows() : n(rig.addNvmeDrive(0)), x(rig.addNvmeDrive(1)), f(rig.addNvmeDrive(2)), a(rig.addSataDrive(0)) {
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        n.identity().modelNumber = "VAXEL VMU0256NMC3A1";
        n.identity().serialNumber = "VXN0000000000000000C";
        n.identity().firmwareRevision = "QXVX0300";
        x.identity().modelNumber = "OTHER MAKER NVME DISK";
        x.identity().serialNumber = "OM0000000000002";
        f.identity().modelNumber = "VAXEL VFR0960ASD3A1";
        f.identity().serialNumber = "VXF0000000000000000D";
        a.identify().setModel("VAXEL VMS0256AMC2A1").setSerial("VXA00000000000000001").setFirmware("QXVA0100");
    }

    // The final 1 overwrites a TERM inherited from the shell, so the flows see the same terminal
    // type wherever the tests run.
    void SetUp() override { setenv("TERM", "dumb", 1); }

    // N's block as the show flow prints it.
    std::string blockOf(const std::string& index) {
        // Runs the whole show flow and cuts the banner off its output, for whichever drive has the
        // index. That run can itself send commands to the drive, so a test that counts calls takes
        // its starting count after this one.
        const ConsoleRun shown = runFerrowWith({"-drive_index", index});
        EXPECT_EQ(0, shown.exitStatus) << index;
        return shown.out.substr(bannerText().size());
    }

    // Every command of the format and its handshake that reached N.
    std::vector<morv::sim::NvmeAdminCall> formatCalls() const {
        // Set Features and Get Features are collected too, so a test that expects exactly one call
        // also proves that no feature command went with the format. The result is grouped by node,
        // not by time, and covers all runs since the test began.
        std::vector<morv::sim::NvmeAdminCall> found;
        for (uint32_t node : {0u, 1u}) {
            for (const auto& call : morv::sim::nvmeAdminCalls(*n.node(node))) {
                if (call.opcode == opFormat || call.opcode == opSetFeatures || call.opcode == opGetFeatures) {
                    found.push_back(call);
                }
            }
        }
        return found;
    }

    morv::test::FakeCommands programs;
    // Must stay above the four references: members are initialised in declaration order, and the
    // constructor binds each reference to a drive that this rig creates.
    morv::sim::Rig rig;
    morv::sim::SimNvmeController& n;
    morv::sim::SimNvmeController& x;
    morv::sim::SimNvmeController& f;
    morv::sim::SimSatDrive& a;
};

TEST_F(MaintenanceFlows, AcceptedFormatSendsOneFormatNvm) {
    const std::string block = blockOf("0");
    // Stops the test at once if index 0 is not N, since the checks below would then be about
    // another drive.
    ASSERT_NE(std::string::npos, block.find("Model:\t\t\tVAXEL VMU0256NMC3A1\n"));

    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "1", "0", "0", "0", "0"}, "y\n");

    EXPECT_EQ(bannerText() + block + formatting + "\nResult: Completed successfully.\n", run.out);
    EXPECT_EQ(prompt, run.err);
    EXPECT_EQ(0, run.exitStatus);
    const auto sent = formatCalls();
    ASSERT_EQ(1u, sent.size()) << morv::sim::describe(sent);
    EXPECT_EQ(opFormat, sent[0].opcode);
    // The first parameter is the secure erase setting, which Format NVM carries from bit 9 of this
    // dword: 1 << 9 is 0x200. The other four parameters are zero and add nothing.
    EXPECT_EQ(0x00000200u, sent[0].cdw10);
    EXPECT_EQ(1u, sent[0].nsid);
    // Two hours in milliseconds, so that a long format is not cut off by a short command time-out.
    EXPECT_EQ(7200u * 1000u, sent[0].timeoutMs);
    EXPECT_EQ(0u, sent[0].dataLength);
}

TEST_F(MaintenanceFlows, AbsentParametersAreZeroNotTheDriveDefaults) {
    morv::sim::SimNvmeNamespace formatted;
    n.setNamespaces({formatted});
    // Selects the drive by serial number instead of index, and answers with a capital Y, which
    // must count as consent too.
    const ConsoleRun run = runFerrowWith({"-drive_serial", "VXN0000000000000000C", "-format"}, "Y\n");
    EXPECT_EQ(0, run.exitStatus) << run.out;
    const auto sent = formatCalls();
    ASSERT_EQ(1u, sent.size()) << morv::sim::describe(sent);
    // With no parameters given, all fields of the dword are zero: no secure erase, LBA format 0,
    // no protection information and no metadata setting.
    EXPECT_EQ(0u, sent[0].cdw10);
}

TEST_F(MaintenanceFlows, LbaFormatSeventeenOfTwentyKeepsItsUpperBits) {
    morv::sim::SimNvmeNamespace twenty;
    // Twenty formats make 0 to 19 valid, so 17 passes the range check and needs more than the four
    // low bits of the field.
    twenty.lbaFormats.assign(20, morv::sim::SimLbaFormat{0, 9, 0});
    n.setNamespaces({twenty});
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "0", "0", "17", "0", "0"}, "y\n");
    EXPECT_NE(std::string::npos, run.out.find(formatting + "\nResult: Completed successfully.\n")) << run.out;
    EXPECT_EQ(0, run.exitStatus);
    const auto sent = formatCalls();
    ASSERT_EQ(1u, sent.size()) << morv::sim::describe(sent);
    // 17 is 0x11: its low four bits, 1, go to bits 0 to 3, and the remaining 1 goes to bit 12,
    // which gives 0x1001. Dropping the upper part would silently format with LBA format 1.
    EXPECT_EQ(0x00001001u, sent[0].cdw10);
}

TEST_F(MaintenanceFlows, DeclinedFormatSendsNothing) {
    const std::string block = blockOf("0");
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format"}, "n\n");
    // Declining is a normal ending: the result is printed without the progress text, and the exit
    // status is 0.
    EXPECT_EQ(bannerText() + block + "\nResult: Canceled.\n", run.out);
    EXPECT_EQ(prompt, run.err);
    EXPECT_EQ(0, run.exitStatus);
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(MaintenanceFlows, BadParametersEndTheFlowBeforeTheDriveBlock) {
    // These fail while the parameters are parsed: a value above 255, trailing letters, a sign, an
    // empty string, a number too large for any integer type, and a sixth value where five are
    // accepted. 255 itself parses, and is refused later as an LBA format.
    const std::vector<std::vector<std::string>> cases{
        {"-drive_index", "0", "-format", "1", "256"},
        {"-drive_index", "0", "-format", "1a"},
        {"-drive_index", "0", "-format", "-1"},
        {"-drive_index", "0", "-format", ""},
        {"-drive_index", "0", "-format", "0", "0", "0", "0", "99999999999999999999999"},
        {"-drive_index", "0", "-format", "1", "0", "0", "0", "0", "0"},
    };
    for (const auto& arguments : cases) {
        // The consent is supplied although no question is expected, so a flow that wrongly went on
        // would send a format and be caught by the check after the loop.
        const ConsoleRun run = runFerrowWith(arguments, "y\n");
        EXPECT_EQ(bannerText() + invalidLines, run.out) << arguments.back();
        EXPECT_EQ("", run.err);
        EXPECT_EQ(1, run.exitStatus);
    }
    EXPECT_TRUE(formatCalls().empty());

    // An unknown selector is reported twice over: the invalid-argument lines, then the not-found
    // lines, because no drive was selected.
    const ConsoleRun wrongSelector = runFerrowWith({"-drive", "x", "-format", "1"}, "y\n");
    EXPECT_EQ(bannerText() + invalidLines + notFoundLines, wrongSelector.out);
    EXPECT_EQ("", wrongSelector.err);
    EXPECT_EQ(1, wrongSelector.exitStatus);

    const ConsoleRun noDrive = runFerrowWith({"-drive_index", "7", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + notFoundLines, noDrive.out);
    EXPECT_EQ(1, noDrive.exitStatus);
}

TEST_F(MaintenanceFlows, RefusedInputsAreReportedWithoutAQuestionOrACommand) {
    const std::string block = blockOf("0");
    struct Case {
        std::vector<std::string> parameters;
        std::string result;
    };
    // These values parse but are out of range for their position, so the refusal comes after the
    // drive block. The positions are secure erase, protection information, LBA format, protection
    // information location and metadata; each case puts zeros before its one bad value.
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
        EXPECT_EQ(bannerText() + block + "\nResult: " + c.result + "\n", run.out);
        EXPECT_EQ("", run.err);
        EXPECT_EQ(1, run.exitStatus);
    }
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(MaintenanceFlows, ADriveWithoutAUsableNamespaceIsNotFormatted) {
    // The namespace node does not tell its id, so the drive keeps the
    // all-namespaces id; nothing is asked about it.
    n.failRequest(namespaceIdRequest, ENOTTY);
    // Taken after the fault is set, so the expected block describes the drive in the same state as
    // the format run sees.
    const std::string block = blockOf("0");
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + block + "\nResult: Invalid arguments.\n", run.out);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(1, run.exitStatus);
    EXPECT_TRUE(formatCalls().empty());
}

TEST_F(MaintenanceFlows, ASataDriveDoesNotSpeakNvme) {
    const std::string list = runFerrowWith({"-drive_list"}).out;
    ASSERT_NE(std::string::npos, list.find("Model:\t\t\tVAXEL VMS0256AMC2A1\n")) << list;
    const std::string block = blockOf("3");
    const ConsoleRun run = runFerrowWith({"-drive_index", "3", "-format"}, "y\n");
    EXPECT_EQ(bannerText() + block + "\nResult: Device does not support this command set.\n", run.out);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(1, run.exitStatus);
}

// Background processing.

TEST_F(MaintenanceFlows, OneReadingOfTheSataDrivesRecord) {
    const std::string block = blockOf("3");
    for (const char* mode : {"", "so", "SO"}) {
        // Exactly one record is queued for each pass, to match the single reading that these modes
        // make.
        a.queueVendorFbRecords(rdtFeature, {rdtRecord(2)});
        // Skips the commands of the show flow and of earlier passes, so only this run's vendor
        // commands are counted below.
        const size_t before = a.ataCalls().size();
        std::vector<std::string> arguments{"-drive_index", "3", "-background_processing"};
        // An empty mode stands for leaving the argument out, which must behave like "so".
        if (*mode != '\0') {
            arguments.push_back(mode);
        }
        const ConsoleRun run = runFerrowWith(arguments);
        EXPECT_EQ(bannerText() + block + "<now>: Currently running stage 2/4\n\nResult: Completed successfully.\n",
                  unstamped(run.out))
            << mode;
        EXPECT_EQ("", run.err);
        EXPECT_EQ(0, run.exitStatus);
        std::vector<morv::sim::SimSatDrive::AtaCall> vendor;
        const auto calls = a.ataCalls();
        for (size_t i = before; i < calls.size(); ++i) {
            if (calls[i].command == ataVendorFb) {
                vendor.push_back(calls[i]);
            }
        }
        ASSERT_EQ(1u, vendor.size()) << mode;
        EXPECT_EQ(rdtFeature, vendor[0].feature);
        EXPECT_EQ(2, vendor[0].count);
        // No data goes to the drive: the command only reads the record.
        EXPECT_TRUE(vendor[0].dataOut.empty());
    }
    EXPECT_TRUE(rig.platform().sleeps().empty());
}

TEST_F(MaintenanceFlows, RepeatingReportWaitsFiveSecondsWhileRunning) {
    a.queueVendorFbRecords(rdtFeature, {rdtRecord(3), rdtRecord(3), rdtRecord(5)});
    const ConsoleRun run = runFerrowWith({"-drive_index", "3", "-background_processing", "sc"});
    EXPECT_EQ((std::vector<std::string>{": Currently running stage 3/4", ": Currently running stage 3/4",
                                        ": Processing successfully completed"}),
              reportLines(run.out));
    // Three readings have two waits between them: one after each running stage, and none after the
    // reading that ends the report.
    EXPECT_EQ((std::vector<unsigned int>{5, 5}), rig.platform().sleeps());
    EXPECT_EQ(0, run.exitStatus);

    a.queueVendorFbRecords(rdtFeature, {rdtRecord(4), rdtRecord(0)});
    // The mode is matched without regard to case. Here the report ends on 0, showing that any
    // value outside the running stages stops it, not just completion.
    const ConsoleRun mixedCase = runFerrowWith({"-drive_index", "3", "-background_processing", "Sc"});
    EXPECT_EQ((std::vector<std::string>{": Currently running stage 4/4", ": NOT STARTED"}), reportLines(mixedCase.out));
    EXPECT_EQ(0, mixedCase.exitStatus);
}

TEST_F(MaintenanceFlows, NotRunningValuesAreNamed) {
    // Stages 1 to 4 are running, so none of them appears here. The last value has 2 in its lowest
    // byte: a reader that looked at fewer than all eight bytes would report stage 2 instead of an
    // unknown status.
    const std::vector<std::pair<uint64_t, std::string>> cases{
        {0, ": NOT STARTED"},
        {5, ": Processing successfully completed"},
        {85, ": Read only mode after processing"},
        {6, ": Unknown status"},
        {0x0100000000000002ULL, ": Unknown status"},
    };
    for (const auto& c : cases) {
        a.queueVendorFbRecords(rdtFeature, {rdtRecord(c.first)});
        // The repeating mode stops at the first reading that is not running.
        const ConsoleRun run = runFerrowWith({"-drive_index", "3", "-background_processing", "sc"});
        EXPECT_EQ(std::vector<std::string>{c.second}, reportLines(run.out)) << c.first;
        EXPECT_EQ(0, run.exitStatus);
    }
    EXPECT_TRUE(rig.platform().sleeps().empty());
}

TEST_F(MaintenanceFlows, BackgroundProcessingArgumentsAreCheckedBeforeAnyRead) {
    const std::string block = blockOf("3");
    const size_t before = a.ataCalls().size();
    const ConsoleRun badMode = runFerrowWith({"-drive_index", "3", "-background_processing", "xx"});
    EXPECT_EQ(bannerText() + block + "\nResult: Invalid arguments.\n", badMode.out);
    EXPECT_EQ(1, badMode.exitStatus);
    // The show flow's own commands lie before this range; a bad mode must add no vendor command,
    // even though the drive block is printed first.
    for (size_t i = before; i < a.ataCalls().size(); ++i) {
        EXPECT_NE(ataVendorFb, a.ataCalls()[i].command);
    }

    // A surplus argument is caught earlier than a bad mode: the output has no drive block.
    const ConsoleRun tooMany = runFerrowWith({"-drive_index", "3", "-background_processing", "so", "so"});
    EXPECT_EQ(bannerText() + invalidLines, tooMany.out);
    EXPECT_EQ(1, tooMany.exitStatus);

    const ConsoleRun noDrive = runFerrowWith({"-drive_index", "9", "-background_processing"});
    EXPECT_EQ(bannerText() + notFoundLines, noDrive.out);
    EXPECT_EQ(1, noDrive.exitStatus);

    const ConsoleRun wrongSelector = runFerrowWith({"-drive", "3", "-background_processing"});
    EXPECT_EQ(bannerText() + invalidLines + notFoundLines, wrongSelector.out);
    EXPECT_EQ(1, wrongSelector.exitStatus);
}

TEST_F(MaintenanceFlows, TelemetryFailuresAreTheResult) {
    // An NVMe drive's record is read, but no background-processing value comes of it.
    const std::string blockN = blockOf("0");
    const ConsoleRun nvme = runFerrowWith({"-drive_index", "0", "-background_processing"});
    EXPECT_EQ(bannerText() + blockN + "\nResult: Feature is not implemented.\n", nvme.out);
    EXPECT_EQ(1, nvme.exitStatus);
    bool readRecord = false;
    for (uint32_t node : {0u, 1u}) {
        for (const auto& call : morv::sim::nvmeAdminCalls(*n.node(node), opGetLogPage)) {
            if ((call.cdw10 & 0xFF) == 0xC6) {
                // The low byte is the log page, and the upper half holds the low part of the dword
                // count, less one: 0x0100 is 256, so 257 dwords, or 1028 bytes, as the data length
                // below confirms.
                EXPECT_EQ(0x010000C6u, call.cdw10);
                EXPECT_EQ(0xFFFFFFFFu, call.nsid);
                EXPECT_EQ(1028u, call.dataLength);
                readRecord = true;
            }
        }
    }
    // Without this flag the checks in the loop would pass unnoticed if the record had never been
    // requested.
    EXPECT_TRUE(readRecord);

    // A line without the record, and no telemetry log.
    const std::string blockF = blockOf("2");
    const ConsoleRun withoutRecord = runFerrowWith({"-drive_index", "2", "-background_processing"});
    EXPECT_EQ(bannerText() + blockF + "\nResult: Failed to retrieve telemetry data.\n", withoutRecord.out);
    EXPECT_EQ(1, withoutRecord.exitStatus);
}

TEST_F(MaintenanceFlows, ARefusedRecordReadEndsTheRepeatingReport) {
    const std::string block = blockOf("3");
    // One reading, then the drive aborts the record read (it has no usual record).
    a.queueVendorFbRecords(rdtFeature, {rdtRecord(1)});
    const ConsoleRun run = runFerrowWith({"-drive_index", "3", "-background_processing", "sc"});
    EXPECT_EQ(bannerText() + block + "<now>: Currently running stage 1/4\n\nResult: Failed to retrieve telemetry data.\n",
              unstamped(run.out));
    // The single wait follows the stage 1 reading. The refused read after it ends the report with
    // exit status 1 and is not followed by another wait.
    EXPECT_EQ((std::vector<unsigned int>{5}), rig.platform().sleeps());
    EXPECT_EQ(1, run.exitStatus);
}

}  // namespace
