// ferrow's update of one drive with one command of the update failed, for each
// transport: a SATA drive through ATA PASS-THROUGH, an NVMe drive on a kernel
// node and one served by the user-space driver. Each row: what the console
// says, the exit status, and that nothing of the update follows the failed
// command (and that SMART is switched on again on the SATA drive).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ferrow/ConsoleRun.h"
#include "ferrow/FerrowMachine.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"
#include "support/features/AtaCommandSequence.h"

namespace update_fault_tables_test {

using ferrow_test::bundledImage;
using ferrow_test::ConsoleRun;
using ferrow_test::runFerrowWith;
using ferrow_test::rebootToApply;
using morv::sim::FakeDriverServer;
using morv::sim::SimNvmeController;
using morv::sim::SimSatDrive;
using morv::sim::SimSgDevice;

const std::string model = "VAXEL VFR0480ASD3A1";
const std::string oldRevision = "QXVX0110";
const std::string newRevision = "QXVX0300";

const std::string updated =
    "Firmware update successful.\n--> Firmware updated successfully. Please reboot the system.\n";
const std::string failed = "--> Firmware update failed.\n";
const std::string powerCycle =
    "--> Reset failed after successful firmware activate. Attempt a power cycle to apply firmware.\n";

// The console's last lines: the update's outcome for the one drive.
std::string ending(const std::string& outcome) { return "Updating firmware...\n\n" + outcome + "\n\n"; }

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class UpdateFaultRun {
protected:
    UpdateFaultRun() {
        setenv("TERM", "dumb", 1);
        programs.add("lsb_release", "Distributor ID:\tLinux\n");
        programs.add("uname", "6.1.0\n");
    }

    // Accepts the update of the machine's one drive.
    ConsoleRun update() { return runFerrowWith({}, "y\n"); }

    morv::test::FakeCommands programs;
    morv::sim::Rig rig;
};

// ---- SATA drive, ATA PASS-THROUGH over SCSI generic -------------------------

constexpr uint8_t ataSmart = 0xB0;
constexpr uint8_t smartEnable = 0xD8;
constexpr uint8_t smartDisable = 0xD9;
constexpr uint8_t downloadMicrocode = 0x92;
constexpr uint8_t standbyImmediate = 0xE0;
constexpr size_t ataChunkBytes = 256 * 512;

struct SataRow {
    const char* name;
    uint8_t command;
    uint8_t feature;     // SMART only
    unsigned occurrence;  // 0: the last chunk
    bool ataAbort;        // else the SCSI generic answer below
    SimSgDevice::Injection transfer;
    // The update commands the drive sees, with N standing for every chunk.
    std::string sequence;
    std::string outcome;
    int exitStatus;
    // The drive's logical sector size.
    uint32_t sectorBytes = 512;
};

SimSgDevice::Injection checkCondition(const std::vector<uint8_t>& sense) {
    return SimSgDevice::Injection().withStatus(SimSgDevice::statusCheckCondition).withSense(sense);
}

std::vector<uint8_t> deferredDescriptorSense() {
    std::vector<uint8_t> sense(22, 0);
    sense[0] = 0x73;
    sense[1] = 0x01;
    sense[7] = 14;
    sense[8] = 0x09;
    sense[9] = 0x0C;
    sense[20] = 0x40;
    sense[21] = 0x50;
    return sense;
}

const SataRow sataRows[] = {
    // The drive is put in standby instead; the update goes on.
    {"SmartDisableAborted", ataSmart, smartDisable, 1, true, {}, "D9 E0 92*N E0 D8", updated, 0},
    {"Chunk1Aborted", downloadMicrocode, 0, 1, true, {}, "D9 92 D8", failed, 1},
    {"Chunk2HostTimeOut", downloadMicrocode, 0, 2, false, SimSgDevice::Injection().withHostStatus(0x03),
     "D9 92*2 D8", failed, 1},
    // CHECK CONDITION with no sense bytes written: the chunk's outcome is unknown.
    {"Chunk3EmptySense", downloadMicrocode, 0, 3, false, checkCondition({}), "D9 92*3 D8", failed, 1},
    {"Chunk3DeferredSense", downloadMicrocode, 0, 3, false, checkCondition(deferredDescriptorSense()),
     "D9 92*3 D8", failed, 1},
    {"Chunk3AbortedOn4Kn", downloadMicrocode, 0, 3, true, {}, "D9 92*3 D8", failed, 1, 4096},
    {"LastChunkScsiBusy", downloadMicrocode, 0, 0, false, SimSgDevice::Injection().withStatus(0x08).withSense({}),
     "D9 92*N D8", failed, 1},
    {"LastChunkIoctlFails", downloadMicrocode, 0, 0, false, SimSgDevice::Injection().withIoctlError(EIO),
     "D9 92*N D8", failed, 1},
    // The closing standby's outcome is not looked at.
    {"StandbyAborted", standbyImmediate, 0, 1, true, {}, "D9 92*N E0 D8", updated, 0},
    {"SmartEnableAborted", ataSmart, smartEnable, 1, true, {}, "D9 92*N E0 D8", failed, 1},
    {"SmartEnableDriverError", ataSmart, smartEnable, 1, false, SimSgDevice::Injection().withDriverStatus(0x04),
     "D9 92*N E0 D8", failed, 1},
};

class SataUpdateFault : public UpdateFaultRun, public ::testing::TestWithParam<SataRow> {
protected:
    SataUpdateFault() : drive(rig.addSataDrive(0)) {
        drive.identify().setModel(model).setSerial("VXS0000000000000000C").setFirmware(oldRevision);
        // SMART supported and enabled.
        drive.identify().setWord(82, 0x0001).setWord(85, 0x0001);
    }

    // The update's commands, from the SMART DISABLE OPERATIONS on; the scan
    // before and the identification after it are left out.
    std::string updateCommands() const {
        std::vector<SimSatDrive::AtaCall> update;
        for (const SimSatDrive::AtaCall& call : drive.ataCalls()) {
            const bool smartToggle =
                call.command == ataSmart && (call.feature == smartDisable || call.feature == smartEnable);
            const bool started = !update.empty() || (call.command == ataSmart && call.feature == smartDisable);
            if (started && (smartToggle || call.command == downloadMicrocode || call.command == standbyImmediate)) {
                update.push_back(call);
            }
        }
        return morv::test::ataCommandSequence(update);
    }

    SimSatDrive& drive;
};

TEST_P(SataUpdateFault, StopsAtTheFailedCommandWithSmartOn) {
    const SataRow& row = GetParam();
    const size_t chunks = (bundledImage(newRevision).size() + ataChunkBytes - 1) / ataChunkBytes;
    ASSERT_GE(chunks, 3u);
    const unsigned occurrence = row.occurrence == 0 ? static_cast<unsigned>(chunks) : row.occurrence;
    drive.identify().setLogicalSectorSize(row.sectorBytes);
    if (row.ataAbort) {
        drive.injectAtaResultWhen(
            [&row](const SimSatDrive::AtaCall& call) {
                return call.command == row.command && (row.command != ataSmart || call.feature == row.feature);
            },
            occurrence, SimSatDrive::AtaInjection(0x51, 0x04));
    } else {
        drive.injectWhen(
            [&row](const SimSgDevice::Request& request) {
                return morv::test::passThroughCarries(request.cdb, row.command, row.feature);
            },
            occurrence, row.transfer);
    }

    const ConsoleRun run = update();

    EXPECT_TRUE(endsWith(run.out, ending(row.outcome))) << run.out;
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    std::string sequence = row.sequence;
    const std::string::size_type n = sequence.find('N');
    if (n != std::string::npos) {
        sequence.replace(n, 1, std::to_string(chunks));
    }
    EXPECT_EQ(updateCommands(), sequence);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, SataUpdateFault, ::testing::ValuesIn(sataRows),
                         [](const ::testing::TestParamInfo<SataRow>& info) { return std::string(info.param.name); });

// ---- NVMe drives ------------------------------------------------------------

constexpr unsigned long admin32 = 0xC0484E41UL;
constexpr unsigned long admin64 = 0xC0504E47UL;
constexpr unsigned long resetRequest = 0x4E44UL;
constexpr uint8_t opDownload = 0x11;
constexpr uint8_t opCommit = 0x10;
constexpr uint8_t opIdentify = 0x06;
constexpr size_t nvmeChunkBytes = 4096;
const char* const resetFile = "/sys/class/nvme/nvme0/reset_controller";

void describeU(SimNvmeController& controller) {
    controller.identity().modelNumber = model;
    controller.identity().serialNumber = "VXU0000000000000000A";
    controller.identity().firmwareRevision = oldRevision;
    // After a commit the controller runs the image it was given.
    controller.setRevisionAfterCommit(newRevision);
}

// What one NVMe controller received during the run.
struct Seen {
    unsigned downloads = 0;
    unsigned commits = 0;
    unsigned resets = 0;

    void count(int opcode, bool reset) {
        resets += reset ? 1 : 0;
        downloads += !reset && opcode == opDownload ? 1 : 0;
        commits += !reset && opcode == opCommit ? 1 : 0;
    }
};

// What a row arranges its failure on.
struct NvmeTarget {
    morv::sim::Rig& rig;
    SimNvmeController& controller;
    FakeDriverServer* server;  // none on a kernel node
    unsigned chunks;
};

struct NvmeRow {
    const char* name;
    // Arranges the failure.
    std::function<void(const NvmeTarget&)> arrange;
    // Chunks sent (0: all of them), commits and resets the controller sees.
    unsigned downloads;
    unsigned commits;
    unsigned resets;
    std::string outcome;
    int exitStatus;
};

void expectSeen(const Seen& seen, const NvmeRow& row, unsigned chunks) {
    EXPECT_EQ(seen.downloads, row.downloads == 0 ? chunks : row.downloads);
    EXPECT_EQ(seen.commits, row.commits);
    EXPECT_EQ(seen.resets, row.resets);
}

// The controller's reset is the sysfs file's on a kernel node: written, or not.
const NvmeRow nodeRows[] = {
    {"Chunk1Status", [](const NvmeTarget& t) {
         t.controller.queueReturnValues(true, opDownload, {0x4002});
     }, 1, 0, 0, failed, 1},
    {"Chunk2IoctlFails", [](const NvmeTarget& t) {
         t.controller.queueErrors(true, opDownload, {0, EIO});
     }, 2, 0, 0, failed, 1},
    {"LastChunkTimesOut", [](const NvmeTarget& t) {
         std::vector<int> errors(t.chunks - 1, 0);
         errors.push_back(ETIMEDOUT);
         t.controller.queueErrors(true, opDownload, errors);
     }, 0, 0, 0, failed, 1},
    {"CommitIoctlFails", [](const NvmeTarget& t) {
         t.controller.queueErrors(true, opCommit, {EIO});
     }, 0, 1, 0, failed, 1},
    {"CommitStatus", [](const NvmeTarget& t) {
         t.controller.queueReturnValues(true, opCommit, {0x4107});
     }, 0, 1, 0, failed, 1},
    // The reset file is gone: the image runs after a reboot.
    {"ResetFileMissing", [](const NvmeTarget& t) {
         ASSERT_EQ(::unlink(t.rig.tree().real(resetFile).c_str()), 0);
     }, 0, 1, 0, rebootToApply, 0},
    // The controller is identified again once more after a failed first try.
    {"ReidentifyFailsOnce", [](const NvmeTarget& t) {
         t.controller.onceAfter(true, opCommit,
                                [](SimNvmeController& c) { c.queueErrors(true, opIdentify, {EIO}); });
     }, 0, 1, 0, updated, 0},
    {"ReidentifyAnswersStatusOnce", [](const NvmeTarget& t) {
         t.controller.onceAfter(true, opCommit,
                                [](SimNvmeController& c) { c.queueReturnValues(true, opIdentify, {0x4002}); });
     }, 0, 1, 0, updated, 0},
    // The controller never answers Identify again.
    {"ReidentifyFailsAlways", [](const NvmeTarget& t) {
         t.controller.onceAfter(true, opCommit,
                                [](SimNvmeController& c) { c.setReturnValue(true, opIdentify, 0x4002); });
     }, 0, 1, 0, failed, 1},
};

class NvmeNodeUpdateFault : public UpdateFaultRun, public ::testing::TestWithParam<NvmeRow> {
protected:
    NvmeNodeUpdateFault() : drive(rig.addNvmeDrive(0)) {
        describeU(drive);
        rig.tree().file(resetFile);
    }

    // Admin commands reach the controller through its node and through the
    // namespace's.
    Seen seen() const {
        Seen result;
        for (uint32_t node : {0u, 1u}) {
            for (const morv::sim::SimDevice::Call& call : drive.node(node)->calls()) {
                if (call.request == admin32 || call.request == admin64) {
                    result.count(call.structure.at(0), false);
                }
            }
        }
        return result;
    }

    SimNvmeController& drive;
};

TEST_P(NvmeNodeUpdateFault, StopsAtTheFailedCommand) {
    const NvmeRow& row = GetParam();
    const unsigned chunks =
        static_cast<unsigned>((bundledImage(newRevision).size() + nvmeChunkBytes - 1) / nvmeChunkBytes);
    ASSERT_GT(chunks, 2u);
    row.arrange(NvmeTarget{rig, drive, nullptr, chunks});

    const ConsoleRun run = update();

    EXPECT_TRUE(endsWith(run.out, ending(row.outcome))) << run.out;
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    expectSeen(seen(), row, chunks);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, NvmeNodeUpdateFault, ::testing::ValuesIn(nodeRows),
                         [](const ::testing::TestParamInfo<NvmeRow>& info) { return std::string(info.param.name); });

// The driver's faults hit the admin exchange with this opcode, after `skip`
// good ones.
std::function<void(const NvmeTarget&)> driverFault(FakeDriverServer::FaultKind kind, int64_t value, int opcode,
                                                   unsigned skip) {
    return [=](const NvmeTarget& t) {
        FakeDriverServer::Fault fault{kind, value};
        fault.opcode = opcode;
        fault.skip = skip;
        t.server->scriptFault(opcode < 0 ? resetRequest : admin32, fault);
    };
}

using Kind = FakeDriverServer::FaultKind;

// The reset is the driver's reset request.
const NvmeRow socketRows[] = {
    {"Chunk1NegativeResult", driverFault(Kind::negativeResult, -EIO, opDownload, 0), 1, 0, 0, failed, 1},
    {"Chunk2ClosesMidRequest", driverFault(Kind::closeMidRequest, 0, opDownload, 1), 2, 0, 0, failed, 1},
    {"Chunk3Silent", driverFault(Kind::silent, 0, opDownload, 2), 3, 0, 0, failed, 1},
    {"Chunk2ShortReply", driverFault(Kind::lengthOff, -4, opDownload, 1), 2, 0, 0, failed, 1},
    {"CommitWrongEcho", driverFault(Kind::wrongEcho, 0x4E4F, opCommit, 0), 0, 1, 0, failed, 1},
    {"CommitSmallestResult", driverFault(Kind::negativeResult, INT32_MIN, opCommit, 0), 0, 1, 0, failed, 1},
    // The driver never passes the reset on: the old image still runs.
    {"ResetSilent", driverFault(Kind::silent, 0, -1, 0), 0, 1, 1, powerCycle, 1},
    {"ResetClosesMidRequest", driverFault(Kind::closeMidRequest, 0, -1, 0), 0, 1, 1, powerCycle, 1},
    // The controller was reset, but the driver reports a failure: the drive
    // runs the new image, which is what counts.
    {"ResetAnswerLost", driverFault(Kind::negativeResult, -EIO, -1, 0), 0, 1, 1, updated, 0},
    {"ReidentifySilentOnce", [](const NvmeTarget& t) {
         FakeDriverServer* server = t.server;
         t.controller.onceAfter(true, opCommit, [server](SimNvmeController&) {
             FakeDriverServer::Fault fault{Kind::silent, 0};
             fault.opcode = opIdentify;
             server->scriptFault(admin32, fault);
         });
     }, 0, 1, 1, updated, 0},
};

class NvmeSocketUpdateFault : public UpdateFaultRun, public ::testing::TestWithParam<NvmeRow> {
protected:
    NvmeSocketUpdateFault() : server(rig.addDriverServer()), drive(rig.addNvmeController()) {
        describeU(drive);
        // The driver's reset reaches the controller: only then does it run
        // the committed image.
        drive.setRevisionAfterCommit(std::string());
        drive.setRevisionAfterReset(newRevision);
        server.addController("nvme0", drive);
        // A silent driver costs a moment, not the update's long time-out.
        server.onSilence([this](bool silent) { rig.platform().limitPollWaits(silent ? 300 : 0); });
    }

    Seen seen() const {
        Seen result;
        for (const FakeDriverServer::Message& message : server.messages()) {
            if (message.request == admin32 || message.request == resetRequest) {
                result.count(message.opcode, message.request == resetRequest);
            }
        }
        return result;
    }

    FakeDriverServer& server;
    SimNvmeController& drive;
};

TEST_P(NvmeSocketUpdateFault, StopsAtTheFailedCommand) {
    const NvmeRow& row = GetParam();
    const unsigned chunks =
        static_cast<unsigned>((bundledImage(newRevision).size() + nvmeChunkBytes - 1) / nvmeChunkBytes);
    ASSERT_GT(chunks, 3u);
    row.arrange(NvmeTarget{rig, drive, &server, chunks});

    const ConsoleRun run = update();

    EXPECT_TRUE(endsWith(run.out, ending(row.outcome))) << run.out;
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    expectSeen(seen(), row, chunks);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, NvmeSocketUpdateFault, ::testing::ValuesIn(socketRows),
                         [](const ::testing::TestParamInfo<NvmeRow>& info) { return std::string(info.param.name); });

}  // namespace update_fault_tables_test
