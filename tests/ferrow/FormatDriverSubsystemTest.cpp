// The format flow on a drive reached through the user-space driver whose NVM
// subsystem has several controllers, each serving sockets for its own
// namespaces. When the format reaches every namespace of the subsystem, the
// confirmation names the sockets of every controller of the drive (by the
// identity rule the listing groups nodes by), those of a controller that does
// not tell whether it is one of them marked as possible, and none of another
// drive's controller. The flow formats the drive's first namespace,
// /var/tmp/qrel/dev/nvme0n1 (drive index 0).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace format_driver_subsystem_test {

using ferrow_test::ConsoleRun;
using ferrow_test::noteLine;
using ferrow_test::runFerrowWith;
namespace nvme_wire = ferrow_test::nvme_wire;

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
// Generic status Invalid Field in Command, Do Not Retry.
constexpr int invalidField = 0x4002;

// A controller of the row: its namespaces, its drive, whether it answers.
struct Controller {
    std::vector<uint32_t> namespaces;
    std::string serial;
    std::string nqn = vendorNqn;
    // Identify Namespace of each namespace reports this NGUID (zero: none).
    uint8_t guidByte = 0;
    bool answers = true;
    // Identify Namespace of each namespace reports an NGUID and an EUI64
    // of all FFh bytes instead.
    bool identifiersAllOnes = false;
    // Identify Namespace of a namespace id it does not have completes with
    // zeros, as for an inactive namespace id.
    bool zerosForOtherIds = false;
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

// The driver's controllers of a row, each with its sockets.
struct Machine {
    explicit Machine(const Row& row) : row(row) {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
        server = &rig.addDriverServer();
        for (const Controller& layout : row.controllers) {
            add(layout);
        }
    }

    // The next controller, nvme<N>, with its sockets.
    void add(const Controller& layout) {
        const size_t index = controllers.size();
        std::vector<morv::sim::SimNvmeNamespace> spaces;
        for (uint32_t nsid : layout.namespaces) {
            morv::sim::SimNvmeNamespace space;
            space.nsid = nsid;
            if (layout.guidByte != 0) {
                space.namespaceGuid.fill(layout.guidByte);
                space.namespaceGuid[0] = static_cast<uint8_t>(nsid);
            }
            if (layout.identifiersAllOnes) {
                space.namespaceGuid.fill(0xFF);
                space.extendedUniqueId.fill(0xFF);
            }
            spaces.push_back(space);
        }
        morv::sim::SimNvmeController& controller = rig.addNvmeController(spaces);
        controller.identity().modelNumber = model;
        controller.identity().serialNumber = layout.serial;
        controller.identity().subsystemNqn = layout.nqn;
        controller.identity().controllerId = static_cast<uint16_t>(index + 1);
        controller.identity().formatNvmAttributes = row.fna;
        if (!layout.answers) {
            // Invalid field in command: it tells nothing of itself.
            controller.setReturnValue(true, nvme_wire::identify, invalidField);
        }
        if (layout.zerosForOtherIds) {
            controller.answerInactiveNamespaces();
        }
        controllerSockets.push_back(server->addController("nvme" + std::to_string(index), controller));
        controllers.push_back(&controller);
    }

    std::string confirmation() const {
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

    // Identify commands that reached the controller socket of controller `index`.
    size_t identifiesAt(size_t index) const {
        size_t count = 0;
        for (const auto& message : server->messages()) {
            count += message.socket == controllerSockets[index] && message.request == nvme_wire::adminRequest &&
                     message.opcode == nvme_wire::identify;
        }
        return count;
    }

    const Row& row;
    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
    morv::sim::FakeDriverServer* server = nullptr;
    std::vector<morv::sim::SimNvmeController*> controllers;
    std::vector<std::string> controllerSockets;
};

class FormatDriverSubsystem : public ::testing::TestWithParam<Row> {
protected:
    FormatDriverSubsystem() : machine(GetParam()) {}

    std::string confirmation() const { return machine.confirmation(); }
    std::vector<size_t> formats() const { return machine.formats(); }

    Machine machine;
    std::vector<morv::sim::SimNvmeController*>& controllers = machine.controllers;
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
    // Without an NQN, a controller with the drive's serial and model numbers
    // that answers Identify Namespace of the formatted id with no identity
    // (zeros, as for a namespace id it does not have; or all FFh) may be of
    // the drive; another drive's controller answering so is not.
    {"NoNqnAControllerAnsweringZeros",
     {{{1}, serial, "", 0x5A}, {{2}, serial, "", 0x5A, true, false, true}, {{2}, otherSerial, "", 0, true, false, true}},
     formatsAll, "0", {socket + "nvme0n1", socket + "nvme1n2" + possibly}},
    {"NoNqnAControllerAnsweringAllOnes",
     {{{1}, serial, "", 0x5A}, {{1, 2}, serial, "", 0, true, true}, {{1}, otherSerial, "", 0, true, true}},
     formatsAll, "0", {socket + "nvme0n1", socket + "nvme1n1" + possibly, socket + "nvme1n2" + possibly}},
};

INSTANTIATE_TEST_SUITE_P(Rows, FormatDriverSubsystem, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace format_driver_subsystem_test

namespace format_driver_subsystem_test {

// How many Identify commands reach the second controller's socket up to
// the confirmation of a format of `layout`, when nothing goes wrong.
size_t identifiesUpToTheConfirmation(const Row& layout) {
    Machine machine(layout);
    const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "0"}, "n\n");
    return machine.identifiesAt(1);
}

// Another controller's identity is read through its socket as the listing
// reads it: a reply lost, garbled, cut or late once is asked again and the
// controller is told as usual; spoilt twice, the controller is named as one
// that may be of the drive. Nothing more is asked of it, and nothing is
// formatted (the question is declined).
TEST(FormatDriverSubsystemFaults, AnotherControllersIdentityIsAskedOnceMoreBeforeItCountsAsUntold) {
    using Kind = morv::sim::FakeDriverServer::FaultKind;
    struct Fault {
        const char* name;
        Kind kind;
        int64_t value;
    };
    const Fault faults[] = {
        {"late (no reply)", Kind::silent, 0},
        {"closed after the reply's header", Kind::closeAfterHeader, 0},
        {"closed while the request comes in", Kind::closeMidRequest, 0},
        {"cut (length off)", Kind::lengthOff, -512},
        {"garbled (wrong echo)", Kind::wrongEcho, 0x1234},
        {"refused (negative result)", Kind::negativeResult, -EIO},
    };
    const Row layout{"FnaBit0", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, formatsAll, "0", {}};
    const std::string plain = "/var/tmp/qrel/dev/nvme1n2";

    // The last Identify command up to the confirmation is the confirmation's.
    const size_t asked = identifiesUpToTheConfirmation(layout);
    ASSERT_GT(asked, 0u);
    for (const Fault& fault : faults) {
        for (const unsigned times : {1u, 2u}) {
            SCOPED_TRACE(std::string(fault.name) + " x" + std::to_string(times));
            Row row = layout;
            row.erased = {"/var/tmp/qrel/dev/nvme0n1", plain + (times == 2 ? possibly : "")};
            Machine machine(row);
            machine.server->onSilence(
                [&machine](bool silent) { machine.rig.platform().limitPollWaits(silent ? 300 : 0); });
            for (unsigned each = 0; each < times; ++each) {
                morv::sim::FakeDriverServer::Fault spoil{fault.kind, fault.value};
                spoil.opcode = nvme_wire::identify;
                spoil.skip = static_cast<unsigned>(asked - 1);
                spoil.socket = machine.controllerSockets[1];
                machine.server->scriptFault(nvme_wire::adminRequest, spoil);
            }

            const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "0"}, "n\n");

            EXPECT_EQ(machine.confirmation(), run.err);
            expectResult(run, "Canceled.");
            EXPECT_EQ(asked + 1, machine.identifiesAt(1));
            EXPECT_EQ((std::vector<size_t>{0, 0, 0}), machine.formats());
        }
    }
}

// The test of another controller's path (its first Identify Controller of
// each look, at the confirmation and once the answer is in) is asked again
// when its reply is lost or garbled, as the identity read is: one spoilt
// reply changes nothing and the drive formats; two in a row leave the
// controller untold, which the comparison after the answer refuses.
TEST(FormatDriverSubsystemFaults, AnotherControllersPathTestIsAskedOnceMoreBeforeItCountsAsUntold) {
    using Kind = morv::sim::FakeDriverServer::FaultKind;
    const std::string changed = "The drive changed while the format was being confirmed; it was not formatted.";
    struct Fault {
        const char* name;
        Kind kind;
        int64_t value;
    };
    const Fault faults[] = {
        {"lost (closed after the reply's header)", Kind::closeAfterHeader, 0},
        {"garbled (wrong echo)", Kind::wrongEcho, 0x1234},
    };
    const Row layout{"FnaBit0", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, formatsAll, "0",
                     {"/var/tmp/qrel/dev/nvme0n1", "/var/tmp/qrel/dev/nvme1n2"}};
    const std::string plain = "/var/tmp/qrel/dev/nvme1n2";

    // The confirmation's path test and identity read are the last two
    // Identify commands up to the confirmation.
    const size_t asked = identifiesUpToTheConfirmation(layout);
    ASSERT_GT(asked, 1u);
    for (const bool afterAnswer : {false, true}) {
        for (const Fault& fault : faults) {
            for (const unsigned times : {1u, 2u}) {
                SCOPED_TRACE(std::string(afterAnswer ? "after the answer: " : "at the confirmation: ") + fault.name +
                             " x" + std::to_string(times));
                Row row = layout;
                if (!afterAnswer && times == 2) {
                    row.erased = {"/var/tmp/qrel/dev/nvme0n1", plain + possibly};
                }
                Machine machine(row);
                const auto spoil = [&] {
                    for (unsigned each = 0; each < times; ++each) {
                        morv::sim::FakeDriverServer::Fault spoilt{fault.kind, fault.value};
                        spoilt.opcode = nvme_wire::identify;
                        spoilt.skip = afterAnswer ? 0 : static_cast<unsigned>(asked - 2);
                        spoilt.socket = machine.controllerSockets[1];
                        machine.server->scriptFault(nvme_wire::adminRequest, spoilt);
                    }
                };
                if (!afterAnswer) {
                    spoil();
                }

                const ConsoleRun run =
                    runFerrowWith({"-drive_index", "0", "-format", "0"}, "y\n", [&] {
                        if (afterAnswer) {
                            spoil();
                        }
                    });

                if (times == 1) {
                    EXPECT_EQ(machine.confirmation(), run.err);
                    expectResult(run, "Completed successfully.");
                    EXPECT_EQ((std::vector<size_t>{1, 0, 0}), machine.formats());
                } else {
                    const std::string note =
                        afterAnswer ? "the confirmation named " + plain +
                                          " as the drive's, but its controller cannot be told apart from the drive's now"
                                    : "the confirmation named " + plain +
                                          " as one that may belong to the drive, but its controller tells that it is "
                                          "the drive's now";
                    EXPECT_EQ(machine.confirmation() + noteLine(note), run.err);
                    const std::string last = "\nResult: " + changed + "\n";
                    ASSERT_GE(run.out.size(), last.size()) << run.out;
                    EXPECT_EQ(last, run.out.substr(run.out.size() - last.size())) << run.out;
                    EXPECT_EQ(1, run.exitStatus);
                    EXPECT_EQ((std::vector<size_t>{0, 0, 0}), machine.formats());
                }
            }
        }
    }
}

}  // namespace format_driver_subsystem_test

namespace format_driver_subsystem_test {

const std::string changed = "The drive changed while the format was being confirmed; it was not formatted.";
const std::string timedOut = "The command was detected to have timed-out.";

// The run's last line and exit status.
void expectEnd(const ConsoleRun& run, const std::string& result, int exitStatus) {
    const std::string last = "\nResult: " + result + "\n";
    ASSERT_GE(run.out.size(), last.size()) << run.out;
    EXPECT_EQ(last, run.out.substr(run.out.size() - last.size())) << run.out;
    EXPECT_EQ(exitStatus, run.exitStatus);
}

// What the format erases is worked out again once the answer is in and
// compared with what the confirmation named: when the drive changed while
// the question waited, nothing is formatted and a line names the change.
// A change that the format does not reach formats as usual.
TEST(FormatDriverSubsystemChanges, AFormatThatWouldEraseOtherThanWasConfirmedIsRefused) {
    using Change = std::function<void(Machine&)>;
    struct Case {
        const char* name;
        Row layout;
        Change change;
        // The line on standard error; none: the format goes ahead.
        std::string note;
    };
    const Row drive{"", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, formatsAll, "0",
                    {socket + "nvme0n1", socket + "nvme1n2"}};
    Row formatsOne = drive;
    formatsOne.fna = 0;
    formatsOne.erased = {};
    Row untold = drive;
    untold.controllers[1].answers = false;
    untold.erased = {socket + "nvme0n1", socket + "nvme1n2" + possibly};
    const Case cases[] = {
        {"a controller of the drive comes up", drive, [](Machine& m) { m.add({{3}, serial}); },
         socket + "nvme3n3 would be erased too, but the confirmation did not name it"},
        {"a controller that cannot be told apart comes up", drive,
         [](Machine& m) { m.add({{3}, serial, vendorNqn, 0, false}); },
         socket + "nvme3n3 may belong to the drive and would be erased too, but the confirmation did not name it"},
        {"a controller of another drive comes up", drive, [](Machine& m) { m.add({{3}, otherSerial}); }, ""},
        {"FNA 0 before the answer, 1 after", formatsOne,
         [](Machine& m) { m.controllers[0]->identity().formatNvmAttributes = formatsAll; },
         socket + "nvme1n2 would be erased too, but the confirmation did not name it"},
        {"FNA 1 before the answer, 0 after", drive,
         [](Machine& m) { m.controllers[0]->identity().formatNvmAttributes = 0; },
         "the confirmation named " + socket + "nvme1n2, but the format would not erase it now"},
        {"another drive's controller tells the drive's serial number", drive,
         [](Machine& m) { m.controllers[2]->identity().serialNumber = serial; },
         socket + "nvme2n1 would be erased too, but the confirmation did not name it"},
        {"a controller of the drive tells another serial number", drive,
         [](Machine& m) { m.controllers[1]->identity().serialNumber = otherSerial; },
         "the confirmation named " + socket + "nvme1n2, but the format would not erase it now"},
        {"a controller of the drive stops telling its identity", drive,
         [](Machine& m) { m.controllers[1]->setReturnValue(true, nvme_wire::identify, invalidField); },
         "the confirmation named " + socket +
             "nvme1n2 as the drive's, but its controller cannot be told apart from the drive's now"},
        {"a controller that did not tell its identity tells the drive's", untold,
         [](Machine& m) { m.controllers[1]->setReturnValue(true, nvme_wire::identify, 0); },
         "the confirmation named " + socket +
             "nvme1n2 as one that may belong to the drive, but its controller tells that it is the drive's now"},
        {"another drive takes the formatted controller's sockets", drive,
         [](Machine& m) {
             morv::sim::SimNvmeNamespace first;
             morv::sim::SimNvmeController& other = m.rig.addNvmeController({first});
             other.identity() = m.controllers[0]->identity();
             other.identity().serialNumber = otherSerial;
             m.server->replaceController("nvme0", other);
         },
         socket + "nvme0n1 now answers as serial " + otherSerial + " model " + model +
             ", not the drive that was confirmed (serial " + serial + " model " + model + ")"},
        {"a controller of the drive goes, its sockets removed", drive,
         [](Machine& m) {
             for (const char* name : {"nvme1", "nvme1n2"}) {
                 std::remove(m.rig.tree().real(socket + name).c_str());
             }
         },
         "the confirmation named " + socket + "nvme1n2, but the format would not erase it now"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Machine machine(each.layout);

        const ConsoleRun run =
            runFerrowWith({"-drive_index", "0", "-format", "0"}, "y\n", [&] { each.change(machine); });

        std::vector<size_t> sent(machine.controllers.size(), 0);
        if (each.note.empty()) {
            EXPECT_EQ(machine.confirmation(), run.err);
            expectEnd(run, "Completed successfully.", 0);
            sent[0] = 1;
        } else {
            EXPECT_EQ(machine.confirmation() + noteLine(each.note), run.err);
            expectEnd(run, changed, 1);
            EXPECT_EQ(std::string::npos, run.out.find("Formatting...")) << run.out;
        }
        EXPECT_EQ(sent, machine.formats());
    }
}

// The formatted controller's own reads once the answer is in (Identify
// Controller for its FNA, the socket's namespace id, Identify Namespace, its
// identity) come before any other controller is asked anything: one it does
// not answer ends the run with that read's status, not as a drive that
// changed, and nothing is sent. Its identity is asked twice before it counts
// as unanswered.
TEST(FormatDriverSubsystemChanges, TheFormattedControllerThatDoesNotAnswerItsOwnReadsEndsWithTheirStatus) {
    using Kind = morv::sim::FakeDriverServer::FaultKind;
    const std::string notRead = "Failed to retrieve data from selected device.";
    struct Case {
        const char* name;
        uint32_t request;
        Kind kind;
        // Identify commands of the formatted controller before the spoilt one.
        unsigned skip;
        unsigned times;
        std::string result;
        int exitStatus;
    };
    const Case cases[] = {
        {"silent on Identify Controller", nvme_wire::adminRequest, Kind::silent, 0, 1, timedOut, 1},
        {"silent on the namespace id", nvme_wire::namespaceIdRequest, Kind::silent, 0, 1, timedOut, 1},
        {"silent on Identify Namespace", nvme_wire::adminRequest, Kind::silent, 1, 1, timedOut, 1},
        {"silent on the identity read twice", nvme_wire::adminRequest, Kind::silent, 2, 2, timedOut, 1},
        {"closed on the identity read twice", nvme_wire::adminRequest, Kind::closeAfterHeader, 2, 2, notRead, 1},
        {"silent on the identity read once", nvme_wire::adminRequest, Kind::silent, 2, 1, "Completed successfully.",
         0},
    };
    const Row drive{"", {{{1}, serial}, {{2}, serial}, {{1}, otherSerial}}, formatsAll, "0",
                    {socket + "nvme0n1", socket + "nvme1n2"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Machine machine(drive);
        machine.server->onSilence([&machine](bool silent) { machine.rig.platform().limitPollWaits(silent ? 300 : 0); });

        const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "0"}, "y\n", [&] {
            for (unsigned time = 0; time < each.times; ++time) {
                morv::sim::FakeDriverServer::Fault fault{each.kind};
                fault.opcode = each.request == nvme_wire::adminRequest ? nvme_wire::identify : -1;
                fault.skip = each.skip;
                machine.server->scriptFault(each.request, fault);
            }
        });

        EXPECT_EQ(machine.confirmation(), run.err);
        expectEnd(run, each.result, each.exitStatus);
        EXPECT_EQ((std::vector<size_t>{each.exitStatus == 0 ? 1u : 0u, 0, 0}), machine.formats());
    }
}

// A formatted controller that falls silent while the question waits is
// asked its own reads before any other controller is asked its identity:
// the run ends after one command time-out however many controllers the
// drive has, and whether the others answer or are silent too.
TEST(FormatDriverSubsystemChanges, ASilentControllerCostsOneCommandTimeOutHoweverManyControllers) {
    for (const size_t count : {1u, 2u, 3u}) {
        for (const bool wholeDriver : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + " controllers, " +
                         (wholeDriver ? "the whole driver silent" : "the formatted controller silent"));
            Row row{"", {}, formatsAll, "0", {}};
            for (uint32_t each = 0; each < count; ++each) {
                row.controllers.push_back({{each + 1}, serial});
                if (count > 1) {
                    row.erased.push_back(socket + "nvme" + std::to_string(each) + "n" + std::to_string(each + 1));
                }
            }
            Machine machine(row);
            // Each request left unanswered is one command time-out; it costs
            // a moment here.
            std::atomic<unsigned> timeOuts{0};
            machine.server->onSilence([&machine, &timeOuts](bool silent) {
                timeOuts += silent ? 1 : 0;
                machine.rig.platform().limitPollWaits(silent ? 300 : 0);
            });
            const std::vector<std::string> silentSockets =
                wholeDriver ? std::vector<std::string>{std::string()}
                            : std::vector<std::string>{machine.controllerSockets[0], socket + "nvme0n1"};

            const ConsoleRun run = runFerrowWith({"-drive_index", "0", "-format", "0"}, "y\n", [&] {
                for (const std::string& silentSocket : silentSockets) {
                    for (int each = 0; each < 8; ++each) {
                        for (const uint32_t request : {nvme_wire::adminRequest, nvme_wire::namespaceIdRequest}) {
                            morv::sim::FakeDriverServer::Fault fault{morv::sim::FakeDriverServer::FaultKind::silent};
                            fault.socket = silentSocket;
                            machine.server->scriptFault(request, fault);
                        }
                    }
                }
            });

            EXPECT_EQ(machine.confirmation(), run.err);
            expectEnd(run, timedOut, 1);
            EXPECT_EQ(1u, timeOuts.load());
            EXPECT_EQ(std::vector<size_t>(count, 0), machine.formats());
        }
    }
}

}  // namespace format_driver_subsystem_test
