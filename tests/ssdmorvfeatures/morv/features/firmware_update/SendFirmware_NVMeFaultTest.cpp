// Every command of an NVMe update, failed in turn with every failure a
// controller can give, on a kernel node and through the user-space driver's
// socket: each Firmware Image Download chunk, the commit, the reset and the
// re-identification. The update stops at the failed command and reports it;
// a re-identification that fails once is tried again.
#include "morv/features/firmware_update/SendFirmware_NVMe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Globals.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/features/FeatureStatus.h"
#include "sim/Rig.h"
#include "support/FakeCommands.h"

namespace send_firmware_nvme_fault_test {

using namespace morv;
using features::firmware_update::SendFirmware_NVMe;
using sim::FakeDriverServer;
using sim::SimNvmeController;
using Kind = FakeDriverServer::FaultKind;

constexpr unsigned long admin32 = 0xC0484E41UL;
constexpr unsigned long admin64 = 0xC0504E47UL;
constexpr unsigned long resetRequest = 0x4E44UL;
constexpr uint8_t opDownload = 0x11;
constexpr uint8_t opCommit = 0x10;
constexpr uint8_t opIdentify = 0x06;
// Two whole chunks of 4096 bytes and a short third one.
constexpr size_t imageSize = 2 * 4096 + 100;
constexpr unsigned chunks = 3;

// One command of the update and what the controller has seen once it failed.
struct Step {
    const char* name;
    int opcode;  // -1: the reset
    unsigned occurrence;
    unsigned downloads;
    unsigned commits;
    unsigned resets;
    // Re-identifications after the reset.
    unsigned identifies;
    // The update still succeeds: the re-identification is tried again.
    bool survives;
};

const Step steps[] = {
    {"Chunk1", opDownload, 1, 1, 0, 0, 0, false},
    {"Chunk2", opDownload, 2, 2, 0, 0, 0, false},
    {"Chunk3", opDownload, 3, 3, 0, 0, 0, false},
    {"Commit", opCommit, 1, chunks, 1, 0, 0, false},
    {"Reset", -1, 1, chunks, 1, 1, 0, false},
    {"Reidentify", opIdentify, 1, chunks, 1, 1, 2, true},
};

// The outcome of the update when the step's command failed with `status`.
core::Status expectedOutcome(const Step& step, const core::Status& status) {
    if (step.survives) {
        return core::status::completedSuccessfully();
    }
    if (step.opcode < 0) {
        return features::status::resetFailedAfterFirmwareActivate();
    }
    return status;
}

class NvmeFaultBase {
protected:
    NvmeFaultBase() {
        // A distribution and kernel whose NVMe driver takes the reset request.
        programs.add("lsb_release", "Distributor ID:\tUbuntu\n");
        programs.add("uname", "5.15.0-91-generic\n");
    }

    void addPath(const std::shared_ptr<core::Connection>& connection, const std::string& devicePath) {
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        device->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        device->setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
        device->setCommandSet(commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
        device->setProperty(core::Property(core::attributes::DevicePath(), devicePath));
        device->setTimeout(30);
    }

    core::Status update() {
        const std::vector<uint8_t> image(imageSize, 0x3C);
        SendFirmware_NVMe sender(device, {});
        sender.setFirmwareBinary(core::Payload(image.data(), static_cast<uint32_t>(image.size())));
        const core::Status result = sender.sendFirmware();
        EXPECT_EQ(sender.getStatus(), result);
        EXPECT_EQ(device->getTimeout(), 30);
        return result;
    }

    test::FakeCommands programs;
    sim::Rig rig;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
};

// What the controller node (nsid 0) received.
struct Seen {
    unsigned downloads = 0;
    unsigned commits = 0;
    unsigned resets = 0;
    unsigned identifiesAfterReset = 0;

    void count(int opcode, bool reset) {
        if (reset) {
            ++resets;
        } else if (opcode == opDownload) {
            ++downloads;
        } else if (opcode == opCommit) {
            ++commits;
        } else if (opcode == opIdentify && resets > 0) {
            ++identifiesAfterReset;
        }
    }
};

void expectSeen(const Seen& seen, const Step& step) {
    EXPECT_EQ(seen.downloads, step.downloads);
    EXPECT_EQ(seen.commits, step.commits);
    EXPECT_EQ(seen.resets, step.resets);
    EXPECT_EQ(seen.identifiesAfterReset, step.identifies);
}

// Failures of a kernel node: an NVMe status in the completion, or the ioctl
// itself failing.
struct NodeFailure {
    const char* name;
    int status;       // NVMe status returned by the ioctl, or 0
    int errorNumber;  // errno of a failed ioctl, or 0
};

const NodeFailure nodeFailures[] = {
    {"InvalidFieldDoNotRetry", 0x4002, 0},
    {"InternalError", 0x0006, 0},
    {"DataTransferError", 0x0004, 0},
    {"IoctlFails", 0, EIO},
    {"IoctlTimesOut", 0, ETIMEDOUT},
    {"IoctlInterrupted", 0, EINTR},
};

struct NodeRow {
    Step step;
    NodeFailure failure;
};

std::vector<NodeRow> nodeRows() {
    std::vector<NodeRow> all;
    for (const Step& step : steps) {
        for (const NodeFailure& failure : nodeFailures) {
            // The reset request carries no command: only the ioctl can fail.
            if (step.opcode >= 0 || failure.errorNumber != 0) {
                all.push_back(NodeRow{step, failure});
            }
        }
    }
    return all;
}

class NvmeNodeUpdateFault : public NvmeFaultBase, public ::testing::TestWithParam<NodeRow> {
protected:
    NvmeNodeUpdateFault() : drive(rig.addNvmeDrive(12)) {
        addPath(std::make_shared<connections::path::Connection>("/dev/nvme12"), "/dev/nvme12");
    }

    Seen seen() const {
        Seen result;
        for (const sim::SimDevice::Call& call : drive.node(0)->calls()) {
            const bool passThrough = call.request == admin32 || call.request == admin64;
            if (passThrough || call.request == resetRequest) {
                result.count(passThrough ? call.structure.at(0) : -1, call.request == resetRequest);
            }
        }
        return result;
    }

    SimNvmeController& drive;
};

TEST_P(NvmeNodeUpdateFault, StopsAtTheFailedCommand) {
    const Step& step = GetParam().step;
    const NodeFailure& failure = GetParam().failure;
    if (step.opcode < 0) {
        drive.failRequest(resetRequest, failure.errorNumber);
    } else {
        std::vector<int> before(step.occurrence - 1, 0);
        std::vector<int> values = before;
        values.push_back(failure.status);
        std::vector<int> errors = before;
        errors.push_back(failure.errorNumber);
        drive.queueReturnValues(true, static_cast<uint8_t>(step.opcode), values);
        drive.queueErrors(true, static_cast<uint8_t>(step.opcode), errors);
    }

    const core::Status result = update();

    const core::Status status = failure.errorNumber != 0 ? core::systemError(failure.errorNumber)
                                                         : core::status::nvmeCommandReportedProblem();
    const core::Status expected = expectedOutcome(step, status);
    EXPECT_EQ(result, expected) << result.toString();
    EXPECT_EQ(result.getMessage(), expected.getMessage());
    expectSeen(seen(), step);
}

INSTANTIATE_TEST_SUITE_P(EachCommandEachFailure, NvmeNodeUpdateFault, ::testing::ValuesIn(nodeRows()),
                         [](const ::testing::TestParamInfo<NodeRow>& info) {
                             return std::string(info.param.step.name) + "_" + info.param.failure.name;
                         });

// Failures of the user-space driver's socket, and an NVMe status the driver
// passes on.
struct SocketFailure {
    const char* name;
    std::optional<FakeDriverServer::Fault> fault;
    int status;  // NVMe status of the completion, or 0
    // The status the command ends with; unset where the peer's timing
    // decides between several system errors.
    std::optional<core::Status> expected;
};

std::vector<SocketFailure> socketFailures() {
    const core::Status io = core::systemError(EIO);
    return {
        {"NegativeResult", FakeDriverServer::Fault{Kind::negativeResult, -EIO}, 0, io},
        {"SmallestResult", FakeDriverServer::Fault{Kind::negativeResult, INT32_MIN}, 0, io},
        {"WrongEcho", FakeDriverServer::Fault{Kind::wrongEcho, 0x4E4F}, 0, io},
        {"ShortReply", FakeDriverServer::Fault{Kind::lengthOff, -4}, 0, io},
        {"LongReply", FakeDriverServer::Fault{Kind::lengthOff, 4}, 0, io},
        {"ClosesAfterReplyHeader", FakeDriverServer::Fault{Kind::closeAfterHeader, 0}, 0, std::nullopt},
        {"ClosesMidRequest", FakeDriverServer::Fault{Kind::closeMidRequest, 0}, 0, std::nullopt},
        {"Silent", FakeDriverServer::Fault{Kind::silent, 0}, 0, core::systemError(ETIMEDOUT)},
        {"CompletionStatus", std::nullopt, 0x4002, core::status::nvmeCommandReportedProblem()},
    };
}

struct SocketRow {
    Step step;
    SocketFailure failure;
};

std::vector<SocketRow> socketRows() {
    std::vector<SocketRow> all;
    for (const Step& step : steps) {
        for (const SocketFailure& failure : socketFailures()) {
            // The reset request has no structure: its reply header is the
            // whole reply.
            const bool wholeReply = step.opcode < 0 && failure.fault && failure.fault->kind == Kind::closeAfterHeader;
            if ((step.opcode >= 0 || failure.fault) && !wholeReply) {
                all.push_back(SocketRow{step, failure});
            }
        }
    }
    return all;
}

class NvmeSocketUpdateFault : public NvmeFaultBase, public ::testing::TestWithParam<SocketRow> {
protected:
    NvmeSocketUpdateFault() : server(rig.addDriverServer()), drive(rig.addNvmeController()) {
        server.addController("nvme0", drive);
        // A silent driver costs a moment, not the update's long time-out.
        server.onSilence([this](bool silent) { rig.platform().limitPollWaits(silent ? 300 : 0); });
        addPath(std::make_shared<connections::path_qrel::Connection>("/var/tmp/qrel/dev/nvme0"),
                "/var/tmp/qrel/dev/nvme0");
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
    const Step& step = GetParam().step;
    const SocketFailure& failure = GetParam().failure;
    if (failure.fault) {
        FakeDriverServer::Fault fault = *failure.fault;
        fault.opcode = step.opcode;
        fault.skip = step.occurrence - 1;
        server.scriptFault(step.opcode < 0 ? resetRequest : admin32, fault);
    } else {
        std::vector<int> values(step.occurrence - 1, 0);
        values.push_back(failure.status);
        drive.queueReturnValues(true, static_cast<uint8_t>(step.opcode), values);
    }

    const core::Status result = update();

    if (failure.expected || step.survives || step.opcode < 0) {
        const core::Status expected = expectedOutcome(step, failure.expected.value_or(core::Status()));
        EXPECT_EQ(result, expected) << result.toString();
        EXPECT_EQ(result.getMessage(), expected.getMessage());
    } else {
        EXPECT_NE(result, core::status::completedSuccessfully());
        EXPECT_EQ(result.getCategory(), core::systemError(EIO).getCategory()) << result.toString();
    }
    expectSeen(seen(), step);
}

INSTANTIATE_TEST_SUITE_P(EachCommandEachFailure, NvmeSocketUpdateFault, ::testing::ValuesIn(socketRows()),
                         [](const ::testing::TestParamInfo<SocketRow>& info) {
                             return std::string(info.param.step.name) + "_" + info.param.failure.name;
                         });

}  // namespace send_firmware_nvme_fault_test
