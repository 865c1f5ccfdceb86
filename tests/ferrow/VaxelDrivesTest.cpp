/*
 * Runs the ferrow tool against a simulated machine and compares its complete output, exit status
 * and effect on the drives with expected text. Helpers build that text from the drive data the
 * machine reports, so a test joins blocks in the order the tool handles drives: U, which is
 * offered an update, then A, which is current. Each test gets its own machine from its fixture,
 * changes how U behaves if the case needs it, and only then runs the tool. The run takes no
 * machine argument, so anything set on the machine after the call comes too late for it. Fixed
 * cases cover listing, selection and the prompt; the parameterized suites cover the commit answers
 * and SUSE.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "support/FakeCommands.h"

namespace vaxel_drives_test {

using ferrow_test::bannerText;
using ferrow_test::ConsoleRun;
using ferrow_test::FerrowMachine;
using ferrow_test::lines;
using ferrow_test::runFerrowWith;
using ferrow_test::rule;
using ferrow_test::invalidLines;
using ferrow_test::notFoundLines;
using ferrow_test::rebootToApply;

// Expected on the error stream together with the question, while the drive sections and the
// outcome go to standard output. The tests therefore compare the two streams separately.
const std::string updateMessage =
    "This process will update the firmware on your Vaxel SSD.\n"
    "Vaxel strongly suggests you perform the firmware update while the solid state drive is fully powered or "
    "attached to an active power source to avoid certain risks to the drives performance.\n"
    "As Vaxel provides no warranty for the data on your drive,\n"
    "you are advised to backup your data BEFORE updating the drive firmware with this utility.\n";
// Has no newline at the end, so when the prompt is repeated the next message follows directly on
// the same line.
const std::string question = "Proceed with the Firmware Update? (Y|N): ";
// What an accepted update prints before its outcome.
const std::string updatingText =
    "The firmware update process can take 30 seconds to 2 minutes to complete.\nUpdating firmware...\n\n";

// The block for listing and for showing one drive. It carries the index because that is a value
// -drive_index accepts.
std::string longBlock(const FerrowMachine::Drive& drive) {
    return lines({rule, "Series:\t\t\t" + drive.series, "Model:\t\t\t" + drive.model,
                  "Index:\t\t\t" + std::to_string(drive.index), "Current Firmware:\t" + drive.firmware, rule});
}

// The update flow prints no index, so this differs from longBlock by that one line; merging the
// two would break one set of expectations.
std::string shortBlock(const FerrowMachine::Drive& drive) {
    return lines({rule, "Series:\t\t\t" + drive.series, "Model:\t\t\t" + drive.model,
                  "Current Firmware:\t" + drive.firmware, rule});
}

// A's section of the update flow: its firmware is current, nothing is asked.
std::string currentSection(const FerrowMachine::Drive& drive) {
    return shortBlock(drive) + "\n--> The selected Vaxel SSD contains current firmware as of this tool release.\n\n\n";
}

// Ends with a blank line after the new revision, so a caller appends either the cancel text or
// updatingText directly.
std::string offeredSection(const FerrowMachine::Drive& drive) {
    return shortBlock(drive) + "New Firmware:\t\t" + drive.newFirmware + "\n\n";
}

class VaxelDrives : public ::testing::Test {
protected:
    // The final 1 overwrites a TERM that is already set, so output compared character for
    // character does not depend on the terminal the tests are started from.
    void SetUp() override { setenv("TERM", "dumb", 1); }

    FerrowMachine machine;
};

TEST_F(VaxelDrives, ListShowsTheVaxelDrivesWithTheirScanIndexes) {
    const ConsoleRun run = runFerrowWith({"-drive_list"});
    EXPECT_EQ(run.out, bannerText() + longBlock(machine.u()) + longBlock(machine.a()));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitStatus, 0);
    // Guards the test data: with consecutive indexes, a tool that numbered only the Vaxel drives
    // could still pass the comparison above.
    EXPECT_NE(machine.a().index, machine.u().index + 1) << "the non-Vaxel device sits between them";

    const ConsoleRun wrongCase = runFerrowWith({"-drive_List"});
    EXPECT_EQ(wrongCase.out, bannerText() + invalidLines);
    EXPECT_EQ(wrongCase.exitStatus, 1);
    // Counts over both runs in this test, the accepted option and the misspelled one.
    EXPECT_EQ(machine.programRuns(), 0u) << "listing starts no program";
}

TEST_F(VaxelDrives, ShowSelectsOneDriveBySerialOrIndex) {
    const FerrowMachine::Drive& a = machine.a();
    // Leading zeros must not change the number: for an index of 2, the arguments 2, 02 and 0002
    // all select the same drive.
    const std::vector<std::vector<std::string>> found{
        {"-drive_serial", a.serial},
        {"-drive_index", std::to_string(a.index)},
        {"-drive_index", "0" + std::to_string(a.index)},
        {"-drive_index", "000" + std::to_string(a.index)},
    };
    for (const auto& arguments : found) {
        const ConsoleRun run = runFerrowWith(arguments);
        EXPECT_EQ(run.out, bannerText() + longBlock(a)) << arguments[1];
        EXPECT_EQ(run.exitStatus, 0) << arguments[1];
    }

    std::string otherCase = a.serial;
    for (char& c : otherCase) {
        // The character classification functions are undefined for negative values other than EOF,
        // and plain char may be signed, hence the cast to unsigned char.
        c = static_cast<char>(std::islower(static_cast<unsigned char>(c)) ? std::toupper(c) : std::tolower(c));
    }
    // A serial without letters would come through the swap unchanged and then be found, so the
    // test stops here instead of reporting a misleading mismatch later.
    ASSERT_NE(otherCase, a.serial);
    // Covers text that is no number, an index that belongs to the non-Vaxel device, and values too
    // large for an int. 2147483648 is one above the largest signed 32-bit value; for an index of
    // 2, the wrapping entry is 4294967298, whose low 32 bits are 2.
    const std::vector<std::vector<std::string>> notFound{
        {"-drive_serial", otherCase},
        {"-drive_serial", ""},
        {"-drive_index", "-1"},
        {"-drive_index", "x1"},
        {"-drive_index", ""},
        {"-drive_index", std::to_string(machine.x().index)},
        {"-drive_index", "2147483648"},
        // Wraps onto A's index in 32 bits; must not select it.
        {"-drive_index", std::to_string(4294967296ULL + static_cast<unsigned>(a.index))},
        {"-drive_index", "99999999999999999999999"},
    };
    for (const auto& arguments : notFound) {
        const ConsoleRun run = runFerrowWith(arguments);
        EXPECT_EQ(run.out, bannerText() + notFoundLines) << arguments[1];
        EXPECT_EQ(run.exitStatus, 1) << arguments[1];
    }

    // An unknown selector still reaches the lookup, so both the invalid and the not-found text are
    // expected, in that order.
    const ConsoleRun wrongSelector = runFerrowWith({"-drive", "x"});
    EXPECT_EQ(wrongSelector.out, bannerText() + invalidLines + notFoundLines);
    EXPECT_EQ(wrongSelector.exitStatus, 1);
}

TEST_F(VaxelDrives, RefusedUpdateLeavesTheDriveAlone) {
    const std::string expectedOut = bannerText() + offeredSection(machine.u()) + "\n--> Canceled.\n\n\n" +
                                    currentSection(machine.a());
    struct Case {
        std::string input;
        int questions;
    };
    // Anything but a yes cancels. End of input, the "" case, cancels after one question, whereas
    // an empty line asks again: "\nN\n" gives two questions, the first answered by the bare
    // newline and the second by N.
    const std::vector<Case> cases{{"n\n", 1}, {"", 1}, {"N\n", 1}, {"nope\n", 1}, {"\nN\n", 2}};
    // All cases share one machine, which works because a refusal must leave nothing behind; the
    // image and reset checks at the end of each pass confirm that before the next run.
    for (const Case& c : cases) {
        const ConsoleRun run = runFerrowWith({}, c.input);
        EXPECT_EQ(run.out, expectedOut) << c.input;
        // An empty answer shows the message and the question again.
        std::string expectedErr;
        for (int i = 0; i < c.questions; ++i) {
            expectedErr += updateMessage + "\n" + question;
        }
        EXPECT_EQ(run.err, expectedErr) << c.input;
        // Declining is not an error, so the status stays 0.
        EXPECT_EQ(run.exitStatus, 0) << c.input;
        EXPECT_TRUE(machine.receivedImage().empty()) << c.input;
        EXPECT_EQ(machine.resetRequest(), "") << c.input;
    }
}

TEST_F(VaxelDrives, AcceptedUpdateSendsTheImagesAndReportsSuccess) {
    const ConsoleRun run = runFerrowWith({}, "y\n");
    EXPECT_EQ(run.out, bannerText() + offeredSection(machine.u()) + updatingText +
                           "Firmware update successful.\n"
                           "--> Firmware updated successfully. Please reboot the system.\n"
                           "\n\n" +
                           currentSection(machine.a()));
    EXPECT_EQ(run.err, updateMessage + "\n" + question);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(machine.receivedImage(), machine.packageBytes());
    // Without this, the equality above would also hold if both the package and the received image
    // were empty.
    EXPECT_FALSE(machine.packageBytes().empty());
    EXPECT_EQ(machine.resetRequest(), "1\n");
    // The operating system is asked at several steps of the update, and
    // lsb_release runs once for the run.
    EXPECT_EQ(machine.programRuns(), 1u);
}

TEST_F(VaxelDrives, FailedUpdateIsReportedAndTheNextDriveStillHandled) {
    machine.refuseCommit();
    const ConsoleRun run = runFerrowWith({}, "Y\n");
    EXPECT_EQ(run.out, bannerText() + offeredSection(machine.u()) + updatingText +
                           "--> Firmware update failed.\n"
                           "\n\n" +
                           currentSection(machine.a()));
    // One failed drive decides the status of the run, even though A's section after it is printed
    // as usual.
    EXPECT_EQ(run.exitStatus, 1);
}

// U's update by what its controller answers to the commit and by the revision
// it reports once the tool has reset it.
struct CommitCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    int commitStatus;
    bool keepsOldRevision;
    std::string outcome;
    // What the machine recorded as a reset request; it stays empty when the tool leaves the reset
    // to the user.
    std::string resetRequest;
    int exitStatus;
};

class UpdateOutcome : public ::testing::TestWithParam<CommitCase> {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }

    FerrowMachine machine;
};

const std::string rebootSystem = "Firmware update successful.\n--> Firmware updated successfully. Please reboot the system.\n";
const std::string updateFailed = "--> Firmware update failed.\n";

// A nonzero answer is not always a failure. 0x10B and 0x110 give the reboot-to-apply text, no
// reset and status 0; 0x111 is treated like a plain commit and reset; 0x4107 fails before any
// reset. In the last row the commit answers 0 and the reset is sent, but the old revision is still
// reported, so the run fails with status 1. The table copies rebootSystem and updateFailed, so
// they have to be defined above it.
const CommitCase commitCases[] = {
    {"Committed", 0, false, rebootSystem, "1\n", 0},
    {"ConventionalResetNeeded", 0x10B, false, rebootToApply, "", 0},
    {"SubsystemResetNeeded", 0x110, false, rebootToApply, "", 0},
    {"ControllerResetNeeded", 0x111, false, rebootSystem, "1\n", 0},
    {"InvalidImage", 0x4107, false, updateFailed, "", 1},
    {"OldRevisionAfterTheReset", 0, true, updateFailed, "1\n", 1},
};

TEST_P(UpdateOutcome, FollowsTheCommitAndTheRevisionAfterTheReset) {
    const CommitCase& c = GetParam();
    // Zero leaves the machine's own answer to the commit in place.
    if (c.commitStatus != 0) {
        machine.answerCommitWith(c.commitStatus);
    }
    if (c.keepsOldRevision) {
        machine.keepOldRevision();
    }
    const ConsoleRun run = runFerrowWith({}, "y\n");
    EXPECT_EQ(run.out, bannerText() + offeredSection(machine.u()) + updatingText + c.outcome + "\n\n" +
                           currentSection(machine.a()));
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_EQ(machine.resetRequest(), c.resetRequest);
    // Holds for the failing rows too, because they fail at the commit or after it, when the whole
    // image has already been transferred.
    EXPECT_EQ(machine.receivedImage(), machine.packageBytes());
}

INSTANTIATE_TEST_SUITE_P(Commit, UpdateOutcome, ::testing::ValuesIn(commitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On SUSE the tool sends no reset after a good commit: until the next reset U
// runs its old image, unless it took the new one at once.
struct SuseCase {
    const char* name;
    bool runsTheImageAtOnce;
    std::string outcome;
};

class SuseUpdate : public ::testing::TestWithParam<SuseCase> {
protected:
    void SetUp() override { setenv("TERM", "dumb", 1); }

    FerrowMachine machine;
};

const SuseCase suseCases[] = {
    {"OldImageUntilTheReset", false, rebootToApply},
    {"NewImageAtOnce", true, "Firmware update successful.\n"},
};

TEST_P(SuseUpdate, SaysWhetherARebootIsNeeded) {
    const SuseCase& c = GetParam();
    morv::test::FakeCommands suse;
    // Has to be registered before the run, since the tool learns the distribution from this
    // command's output.
    suse.add("lsb_release", "Distributor ID:\tSUSE\n");
    // With the old revision kept, the expected result is a reboot notice and status 0. The same
    // setting in UpdateOutcome means failure, because there the tool has already reset the drive
    // and should see the new revision.
    if (!c.runsTheImageAtOnce) {
        machine.keepOldRevision();
    }
    const ConsoleRun run = runFerrowWith({}, "y\n");
    EXPECT_EQ(run.out, bannerText() + offeredSection(machine.u()) + updatingText + c.outcome + "\n\n" +
                           currentSection(machine.a()));
    EXPECT_EQ(run.exitStatus, 0);
    // Expected in both cases: even when the new image runs at once, no reset is sent.
    EXPECT_EQ(machine.resetRequest(), "");
    EXPECT_EQ(machine.receivedImage(), machine.packageBytes());
}

INSTANTIATE_TEST_SUITE_P(Suse, SuseUpdate, ::testing::ValuesIn(suseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace vaxel_drives_test
