/*
 * Drives the firmware sender against a simulated NVMe controller and judges it by what reached the
 * controller node. The fixture wires a device, a command path and faked system commands to the
 * rig, and hands out senders whose progress and status callbacks feed one recorder. A full run
 * downloads the image in chunks, commits it, resets the controller, reopens the node and
 * identifies the controller again. The tests read back the recorded requests, sleeps, node opens,
 * log text and the sysfs reset file. These records pile up within a test, so loops over cases
 * clear them or compare with a count taken beforehand.
 */
#include "morv/features/firmware_update/SendFirmware_NVMe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "morv/command_paths/linux/nvme/command_path_nvme/CommandPath_NVME.h"
#include "morv/commands/linux_nvme_driver/Command.h"
#include "morv/commands/nvme/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/connections/linux/connection_path_qrel/Connection_Path_QREL.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "sim/Rig.h"
#include "support/features/FeatureRecorder.h"
#include "support/FakeCommands.h"
#include "support/features/MadeUpQuirkLine.h"
#include "support/core/StringLogCapture.h"

namespace send_firmware_nvme_test {

using namespace morv;
using features::firmware_update::SendFirmware_NVMe;
using sim::SimNvmeController;
namespace products = features::product_identifiers::vaxel_ssd::products;
namespace featureStatus = features::status;

// Either pass-through request may carry an admin command. They differ in the argument size held in
// bits 16 to 29: 0x48 is 72 bytes here, 0x50 is 80 bytes in the next one.
constexpr unsigned long admin32 = 0xC0484E41UL;
constexpr unsigned long admin64 = 0xC0504E47UL;
constexpr unsigned long resetRequest = 0x4E44UL;
constexpr uint8_t opDownload = 0x11;
constexpr uint8_t opCommit = 0x10;
constexpr uint8_t opIdentify = 0x06;
// Generic status, Invalid Field in Command, Do Not Retry.
constexpr int invalidField = 0x4002;

// The 12 has to agree with the drive number and the /dev/nvme12 path used in the fixture, or the
// tests would watch a file that no reset writes to.
const char* const resetFile = "/sys/class/nvme/nvme12/reset_controller";

// Assembles the value byte by byte, lowest first, so the host's byte order does not matter: FF 03
// 00 00 gives 0x3FF. A recorded structure that is too short makes at() throw and fails the test
// instead of reading past the end.
uint32_t le32(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return value;
}

std::vector<uint8_t> image(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Setting the lowest bit keeps each byte odd. Zeros found behind the image on the drive
        // can therefore only be padding.
        bytes[i] = static_cast<uint8_t>(i * 13 + 7) | 1;  // never zero
    }
    return bytes;
}

// One admin pass-through request as the controller node received it.
struct AdminCall {
    uint8_t opcode;
    uint32_t nsid;
    uint32_t dataLength;
    uint32_t cdw10;
    uint32_t cdw11;
    uint32_t timeoutMs;
    std::vector<uint8_t> dataOut;
};

// Failure text for call count checks. The opcode is widened to unsigned because a stream would
// print a uint8_t as a character.
std::string describe(const std::vector<AdminCall>& calls) {
    std::ostringstream text;
    for (const AdminCall& call : calls) {
        text << std::hex << "op " << unsigned(call.opcode) << " cdw10 " << call.cdw10 << " cdw11 " << call.cdw11
             << "; ";
    }
    return text.str();
}

class NvmeSenderTest : public ::testing::Test {
protected:
    // The drive reference is taken from the rig in the initializer list, which works only because
    // rig is declared before drive.
    NvmeSenderTest() : drive(rig.addNvmeDrive(12)) {
        // Debian with a 6.1 kernel makes the sysfs file the default reset road. Tests that need
        // another road put their own FakeCommands in scope.
        commands.add("lsb_release", "Distributor ID:\tDebian\n");
        commands.add("uname", "6.1.0-13-amd64\n");
        rig.tree().file(resetFile);
        auto connection = std::make_shared<connections::path::Connection>("/dev/nvme12");
        // EXPECT rather than ASSERT, because the fatal form returns from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        device->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        device->setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
        // Two command sets share one command path: the NVMe admin commands, and the Linux driver's
        // requests that the reset needs.
        device->setCommandSet(commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
        device->setProperty(core::Property(core::attributes::DevicePath(), "/dev/nvme12"));
        // Deliberately different from the 200 seconds used during an update, so a test can see
        // that the sender put the caller's value back.
        device->setTimeout(30);

    }

    // Each call builds a new sender on the shared device, so state kept in a sender does not leak
    // between cases, while properties set on the device do.
    std::unique_ptr<SendFirmware_NVMe> sender(const core::PropertyMap& inputs = {}) {
        auto result = std::make_unique<SendFirmware_NVMe>(device, inputs);
        result->setCallbacks(recorder.callbacks());
        return result;
    }

    std::unique_ptr<SendFirmware_NVMe> senderWith(const std::vector<uint8_t>& bytes,
                                                  const core::PropertyMap& inputs = {}) {
        auto result = sender(inputs);
        result->setFirmwareBinary(core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size())));
        return result;
    }

    void setFlag(const core::Property& definition) { device->setProperty(core::Property(definition, true)); }

    // Rebuilds the admin commands from the raw recorded ioctl structures, in the order they
    // arrived. Other requests, such as the reset, are left out. The offsets used (4, 36, 40, 44
    // and 64) are the same in the 72-byte and the 80-byte Linux structure, so one decoding serves
    // both.
    std::vector<AdminCall> adminCalls() const {
        std::vector<AdminCall> calls;
        for (const sim::SimDevice::Call& call : drive.node(0)->calls()) {
            if (call.request != admin32 && call.request != admin64) {
                continue;
            }
            calls.push_back(AdminCall{call.structure.at(0), le32(call.structure, 4), le32(call.structure, 36),
                                      le32(call.structure, 40), le32(call.structure, 44), le32(call.structure, 64),
                                      call.dataOut});
        }
        return calls;
    }

    std::vector<AdminCall> callsOf(uint8_t opcode) const {
        std::vector<AdminCall> calls;
        for (const AdminCall& call : adminCalls()) {
            if (call.opcode == opcode) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    unsigned resetRequests() const {
        unsigned count = 0;
        for (const sim::SimDevice::Call& call : drive.node(0)->calls()) {
            count += call.request == resetRequest ? 1 : 0;
        }
        return count;
    }

    // A missing file and an empty file both give an empty string, so comparing with "" shows only
    // that nothing was written, not that the file exists.
    std::string resetFileContent() {
        std::ifstream file(rig.tree().real(resetFile));
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    // Includes the open made by the fixture's constructor, so a test that causes no further open
    // of /dev/nvme12 still counts one.
    unsigned opensOf(const std::string& path) {
        unsigned count = 0;
        for (const auto& open : rig.platform().opens()) {
            count += open.path == path ? 1 : 0;
        }
        return count;
    }

    test::FakeCommands commands;
    sim::Rig rig;
    SimNvmeController& drive;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    test::FeatureRecorder recorder;
    // The two references below point into recorder and must stay declared after it. Clearing
    // progress clears the recorder's own list.
    std::vector<uint8_t>& progress = recorder.progress;
    std::vector<core::Status>& notified = recorder.statuses;
};

TEST_F(NvmeSenderTest, DownloadsCommitsAndResetsThroughSysfs) {
    // One byte more than a 4096-byte chunk, which forces a second chunk that is not a whole number
    // of dwords.
    const std::vector<uint8_t> bytes = image(4097);
    auto send = senderWith(bytes);

    const core::Status result = send->sendFirmware();

    EXPECT_EQ(result, core::status::completedSuccessfully());
    const std::vector<AdminCall> calls = adminCalls();
    ASSERT_EQ(calls.size(), 4u) << describe(calls);
    EXPECT_EQ(calls[0].opcode, opDownload);
    // CDW10 is the dword count less one: 4096 / 4 - 1 = 1023 = 0x3FF.
    EXPECT_EQ(calls[0].cdw10, 0x3FFu);
    EXPECT_EQ(calls[0].cdw11, 0u);
    EXPECT_EQ(calls[0].dataLength, 4096u);
    EXPECT_EQ(calls[0].dataOut, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4096));
    EXPECT_EQ(calls[1].opcode, opDownload);
    EXPECT_EQ(calls[1].cdw10, 0u);
    // CDW11 is the offset in dwords, 4096 / 4 = 0x400. The single leftover byte is padded to one
    // dword, which the zero-based count writes as 0.
    EXPECT_EQ(calls[1].cdw11, 0x400u);
    EXPECT_EQ(calls[1].dataOut, (std::vector<uint8_t>{bytes[4096], 0, 0, 0}));
    EXPECT_EQ(calls[2].opcode, opCommit);
    EXPECT_EQ(calls[2].cdw10, 0x09u);  // slot 1, action 1
    EXPECT_EQ(calls[3].opcode, opIdentify);
    // An Identify Controller follows the reset to show that the controller answers again. It has
    // no namespace, hence nsid 0.
    EXPECT_EQ(calls[3].cdw10, 1u);
    EXPECT_EQ(calls[3].nsid, 0u);
    for (const AdminCall& call : calls) {
        // The raised timeout of 200 seconds applies to the commit and to the Identify after the
        // reset as well as to the chunks.
        EXPECT_EQ(call.timeoutMs, 200000u);
    }
    std::vector<uint8_t> padded = bytes;
    padded.resize(4100, 0);
    EXPECT_EQ(drive.firmwareImage(), padded);
    // Progress runs from 5 to 90 by chunks done, not bytes: 5 + 85 * 1 / 2 = 47, rounded down,
    // then 90. The second 90 is reported when the download ends.
    EXPECT_EQ(progress, (std::vector<uint8_t>{5, 47, 90, 90}));
    EXPECT_EQ(resetFileContent(), "1\n");
    EXPECT_EQ(resetRequests(), 0u);
    // One six-second wait follows the reset, and no one-second retries come after it because the
    // first Identify succeeds.
    EXPECT_EQ(rig.platform().sleeps(), (std::vector<unsigned>{6}));
    EXPECT_EQ(opensOf("/dev/nvme12"), 2u);  // the reopen after the reset
    EXPECT_EQ(device->getTimeout(), 30);
    EXPECT_EQ(send->getStatus(), core::status::completedSuccessfully());
    // The whole run reports its status once, not once for each step.
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], core::status::completedSuccessfully());
}

TEST_F(NvmeSenderTest, ChunkSizesAndProgress) {
    struct Case {
        size_t size;
        bool msft;
        std::vector<std::pair<uint32_t, uint32_t>> chunks;  // CDW10, CDW11
        std::vector<uint8_t> progress;
    };
    // The second case sends 131072-byte chunks: 1048576 / 131072 = 8 chunks, each with CDW10 =
    // 131072 / 4 - 1 = 32767 and an offset 32768 dwords further on. The msft flag is set on the
    // shared device and not removed, so the case without it has to come first.
    const Case cases[] = {
        {4096, false, {{1023, 0}}, {5, 90, 90}},
        {1048576,
         true,
         {{32767, 0},
          {32767, 32768},
          {32767, 65536},
          {32767, 98304},
          {32767, 131072},
          {32767, 163840},
          {32767, 196608},
          {32767, 229376}},
         {5, 15, 26, 36, 47, 58, 68, 79, 90, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Calls and progress collect across cases, so both are emptied before each one.
        drive.node(0)->clearCalls();
        progress.clear();
        if (c.msft) {
            setFlag(core::attributes::IsCommandPathNVMeMSFT());
        }
        const core::Status result = senderWith(image(c.size))->sendFirmware();
        // The Microsoft driver's path is not reset: the image runs after a reboot.
        EXPECT_EQ(result, c.msft ? featureStatus::firmwareUpdateSuccessfulReboot()
                                 : core::status::completedSuccessfully());
        std::vector<std::pair<uint32_t, uint32_t>> chunks;
        for (const AdminCall& call : callsOf(opDownload)) {
            chunks.emplace_back(call.cdw10, call.cdw11);
        }
        EXPECT_EQ(chunks, c.chunks);
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(callsOf(opCommit).size(), 1u);
    }
}

TEST_F(NvmeSenderTest, FailedChunkEndsTheDownloadWithoutCommit) {
    // The replies are used up in order: the first chunk succeeds and the second is refused, which
    // leaves the third unsent.
    drive.queueReturnValues(true, opDownload, {0, invalidField});

    const core::Status result = senderWith(image(3 * 4096))->sendFirmware();

    EXPECT_EQ(result, core::status::nvmeCommandReportedProblem());
    EXPECT_EQ(callsOf(opDownload).size(), 2u);
    EXPECT_TRUE(callsOf(opCommit).empty());
    // With three chunks the first gives 5 + 85 / 3 = 33. The closing 90 comes even though the
    // download failed, so it marks the end of the step and not its success.
    EXPECT_EQ(progress, (std::vector<uint8_t>{5, 33, 90}));
    EXPECT_EQ(device->getTimeout(), 30);
    // The five-second pause belongs to a failed commit. A failed download returns without it.
    EXPECT_TRUE(rig.platform().sleeps().empty());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], result);
}

TEST_F(NvmeSenderTest, EmptyImageSendsNothing) {
    // Covers a payload that was never given a size and one built with size zero. Both are refused
    // before the first progress report and before the timeout is raised.
    for (const core::Payload& empty : {core::Payload(), core::Payload(0)}) {
        auto send = sender();
        send->setFirmwareBinary(empty);
        EXPECT_EQ(send->sendFirmware(), featureStatus::failedLoadFirmware());
        EXPECT_EQ(send->getStatus(), featureStatus::failedLoadFirmware());
    }
    EXPECT_TRUE(adminCalls().empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(device->getTimeout(), 30);
}

TEST_F(NvmeSenderTest, SlotAndActionRangesAreCheckedBeforeTheCommit) {
    // A hand-chosen slot or action is accepted only for certain products. Without this one, canRun
    // would refuse first and the range checks would not be reached.
    device->setProperty(core::Property(core::attributes::Product(), products::Kakar));
    namespace fw = features::attributes::firmware_update;
    struct Case {
        std::vector<core::Property> inputs;
        core::Status expected;
    };
    // Slots run from 1 to 7, so 0 and 8 are the nearest bad values. A slot property without a
    // value is refused rather than replaced by the default slot 1. In the last case slot 9 and
    // action 4 are both out of range, and the action's error is the one returned.
    const Case cases[] = {
        {{core::Property(fw::FirmwareSlot(), uint8_t(0))}, featureStatus::invalidFirmwareSlotValue()},
        {{core::Property(fw::FirmwareSlot(), uint8_t(8))}, featureStatus::invalidFirmwareSlotValue()},
        {{fw::FirmwareSlot()}, featureStatus::invalidFirmwareSlotValue()},  // present, empty
        {{core::Property(fw::FirmwareSlot(), uint8_t(9)), core::Property(fw::CommitAction(), uint8_t(4))},
         featureStatus::invalidFirmwareCommitActionValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.getMessage());
        core::PropertyMap inputs;
        for (const core::Property& input : c.inputs) {
            core::setProperty(inputs, input);
        }
        const unsigned sleepsBefore = static_cast<unsigned>(rig.platform().sleeps().size());
        EXPECT_EQ(senderWith(image(8), inputs)->sendFirmware(), c.expected);
        // Calls are not cleared between cases, so this holds for all the cases run so far.
        EXPECT_TRUE(callsOf(opCommit).empty());
        // A refused slot or action takes the same five-second pause as a commit that the drive
        // rejected. The size is asserted first because back() on an empty vector is undefined.
        ASSERT_EQ(rig.platform().sleeps().size(), sleepsBefore + 1);
        EXPECT_EQ(rig.platform().sleeps().back(), 5u);
    }
}

TEST_F(NvmeSenderTest, ChosenSlotAndActionSkipTheReset) {
    device->setProperty(core::Property(core::attributes::Product(), products::Kakar));
    namespace fw = features::attributes::firmware_update;
    core::PropertyMap inputs;
    core::setProperty(inputs, core::Property(fw::FirmwareSlot(), uint8_t(3)));
    core::setProperty(inputs, core::Property(fw::CommitAction(), uint8_t(2)));

    // Action 2 activates the image at the next reset, which is left to the user.
    EXPECT_EQ(senderWith(image(16), inputs)->sendFirmware(), featureStatus::firmwareUpdateSuccessfulReboot());

    const std::vector<AdminCall> commits = callsOf(opCommit);
    ASSERT_EQ(commits.size(), 1u);
    // The slot sits in bits 0 to 2 and the action in bits 3 to 5: 3 | (2 << 3) = 0x13.
    EXPECT_EQ(commits[0].cdw10, 0x13u);
    EXPECT_TRUE(callsOf(opIdentify).empty());
    EXPECT_EQ(resetFileContent(), "");
    EXPECT_EQ(resetRequests(), 0u);
}

TEST_F(NvmeSenderTest, SetCommitActionFeedsTheNextCommit) {
    // No product is set here: setCommitAction and activateFirmware work without the product check
    // made by canRun.
    auto send = sender();
    EXPECT_EQ(send->setCommitAction(2), core::status::completedSuccessfully());
    EXPECT_EQ(send->activateFirmware(), core::status::completedSuccessfully());
    const std::vector<AdminCall> commits = callsOf(opCommit);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].cdw10, 0x11u);  // slot 1, action 2
    // A commit made on its own does not call the status callback, whereas sendFirmware does.
    EXPECT_TRUE(notified.empty());
}

TEST_F(NvmeSenderTest, CanRunGuardsHandChosenSlotsAndActions) {
    namespace fw = features::attributes::firmware_update;
    struct Case {
        std::string product;
        bool commitAction;
        bool slot;
        bool msft;
        core::Status expected;
    };
    // The product matters only when a slot or an action was given, which is why Lorok passes with
    // neither. Lower-case "kakar" is accepted while "kinik" is not. On the Microsoft driver, Kinik
    // is refused a chosen action but may still choose a slot.
    const Case cases[] = {
        {products::Zupen, true, false, false, core::status::completedSuccessfully()},  // a Kakar variant
        {"kakar", false, true, false, core::status::completedSuccessfully()},
        {products::Mutes, true, true, false, core::status::completedSuccessfully()},  // a Niton variant
        {products::Sogur, true, false, false, core::status::completedSuccessfully()},
        {products::Lorok, true, false, false, featureStatus::driveDoesNotSupportFeature()},
        {products::Lorok, false, true, false, featureStatus::driveDoesNotSupportFeature()},
        {"kinik", true, false, false, featureStatus::driveDoesNotSupportFeature()},  // exact for Kinik
        {products::Lorok, false, false, false, core::status::completedSuccessfully()},
        {products::Kinik, true, false, true, featureStatus::commitActionOnMsftDriver()},
        {products::Kinik, false, true, true, core::status::completedSuccessfully()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product + (c.commitAction ? " CommitAction" : "") + (c.slot ? " FirmwareSlot" : "") +
                     (c.msft ? " MSFT" : ""));
        device->setProperty(core::Property(core::attributes::Product(), c.product));
        // Written for each case, false included, so an earlier true cannot carry over.
        device->setProperty(core::Property(core::attributes::IsCommandPathNVMeMSFT(), c.msft));
        core::PropertyMap inputs;
        if (c.commitAction) {
            core::setProperty(inputs, core::Property(fw::CommitAction(), uint8_t(1)));
        }
        if (c.slot) {
            core::setProperty(inputs, core::Property(fw::FirmwareSlot(), uint8_t(1)));
        }
        EXPECT_EQ(sender(inputs)->canRun(), c.expected);
    }
    // canRun decides from properties alone and sends no command, even in the cases it accepts.
    EXPECT_TRUE(adminCalls().empty());
}

TEST_F(NvmeSenderTest, ALineGivenTheSlotAndActionQuirkInTheCatalogTakesThem) {
    namespace fw = features::attributes::firmware_update;
    namespace catalog = features::product_identifiers::vaxel_ssd::catalog;
    device->setProperty(core::Property(core::attributes::Product(), test::MadeUpQuirkLine::name()));
    core::PropertyMap inputs;
    core::setProperty(inputs, core::Property(fw::CommitAction(), uint8_t(1)));
    core::setProperty(inputs, core::Property(fw::FirmwareSlot(), uint8_t(2)));
    // Asked before the quirk exists and again after it is gone, so the answer has to come from the
    // catalog at the time of the call and not from a remembered result.
    EXPECT_EQ(sender(inputs)->canRun(), featureStatus::driveDoesNotSupportFeature());
    {
        // The quirk lasts as long as this object, so it needs a name. An unnamed temporary would
        // be destroyed at the end of its own statement, before canRun is asked.
        test::MadeUpQuirkLine line(catalog::Quirk::acceptsSlotAndCommitAction);
        EXPECT_EQ(sender(inputs)->canRun(), core::status::completedSuccessfully());
        EXPECT_EQ(sender(inputs)->activateFirmware(), core::status::completedSuccessfully());
        const std::vector<AdminCall> commits = callsOf(opCommit);
        ASSERT_EQ(commits.size(), 1u);
        EXPECT_EQ(commits[0].cdw10, 0x0Au);  // slot 2, action 1
    }
    EXPECT_EQ(sender(inputs)->canRun(), featureStatus::driveDoesNotSupportFeature());
}

TEST_F(NvmeSenderTest, RefusalIsStoredAndNothingIsSent) {
    // A device without any command path or command set, so the refusal comes before the first
    // command. It is still stored and reported once, like any other result.
    auto bare = std::make_shared<core::Device>();
    SendFirmware_NVMe send(bare);
    send.setCallbacks(recorder.callbacks());
    const std::vector<uint8_t> bytes = image(64);
    send.setFirmwareBinary(core::Payload(bytes.data(), 64));
    EXPECT_EQ(send.sendFirmware(), core::status::commandSetNotSupported());
    EXPECT_EQ(send.getStatus(), core::status::commandSetNotSupported());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(bare->getCommandHistory().getSize(), 0);
}

// Firmware Commit completions that say the image was committed and runs
// after a reset, and ones that say it was not.
TEST_F(NvmeSenderTest, CommitCompletionsDecideBetweenResetRebootAndFailure) {
    const core::Status success = core::status::completedSuccessfully();
    const core::Status reboot = featureStatus::firmwareUpdateSuccessfulReboot();
    const core::Status failure = core::status::nvmeCommandReportedProblem();
    struct Case {
        int completion;
        bool dualPort;
        core::Status expected;
        bool reset;  // the controller was reset (and identified again)
        bool pause;  // the five-second pause after a failed commit
    };
    // The low byte of a completion is the status code and bits 8 to 10 are its type; 0x4000 is Do
    // Not Retry. So 0x110 is type 1, code 10h and means committed, while 0x210 is type 2 with the
    // same code and means failed. The type has to be compared along with the code. Only 0x111 on a
    // single port leads to a reset.
    const Case cases[] = {
        {0x10B, false, reboot, false, false},  // conventional reset needed
        {0x110, false, reboot, false, false},  // NVM subsystem reset needed
        {0x111, false, success, true, false},  // controller level reset needed
        {0x4107, false, failure, false, true},  // invalid firmware image, do not retry
        {0x210, false, failure, false, true},   // code 10h of another status code type
        {0x10B, true, reboot, false, false},
        // Dual port: never reset here, so the image runs after a reboot.
        {0x110, true, reboot, false, false},
        {0x111, true, reboot, false, false},
    };
    for (const Case& c : cases) {
        std::ostringstream name;
        name << std::hex << c.completion << (c.dualPort ? " dual port" : " single port");
        SCOPED_TRACE(name.str());
        // The 0x111 case writes to this file, and the cases after it expect it to be empty again.
        rig.tree().file(resetFile);
        drive.node(0)->clearCalls();
        drive.setReturnValue(true, opCommit, c.completion);
        device->setProperty(core::Property(core::attributes::IsDualPort(), c.dualPort));
        const size_t sleepsBefore = rig.platform().sleeps().size();
        test::StringLogCapture log;
        auto send = senderWith(image(64));

        const core::Status result = send->sendFirmware();

        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.expected.getMessage());
        EXPECT_EQ(send->getStatus(), c.expected);
        EXPECT_EQ(callsOf(opDownload).size(), 1u);
        EXPECT_EQ(callsOf(opCommit).size(), 1u);
        EXPECT_EQ(callsOf(opIdentify).size(), c.reset ? 1u : 0u);
        EXPECT_EQ(resetFileContent(), c.reset ? "1\n" : "");
        EXPECT_EQ(send->resetAfterCommit(), c.reset);
        std::vector<unsigned> sleeps = rig.platform().sleeps();
        // Drops the sleeps of earlier cases from this copy, leaving only those caused by the
        // current one.
        sleeps.erase(sleeps.begin(), sleeps.begin() + static_cast<std::ptrdiff_t>(sleepsBefore));
        EXPECT_EQ(sleeps, c.pause ? std::vector<unsigned>{5} : c.reset ? std::vector<unsigned>{6}
                                                                        : std::vector<unsigned>{});
        EXPECT_EQ(device->getTimeout(), 30);
        // The type and code are logged only for a dual-port drive: 0x10B gives type 1 and code B.
        // Single-port runs do not log them, even when the commit fails.
        if (c.dualPort) {
            std::ostringstream type, code;
            type << "Status Code Type = 0x " << std::uppercase << std::hex << ((c.completion >> 8) & 7) << "\n";
            code << "Status Code = 0x " << std::uppercase << std::hex << (c.completion & 0xFF) << "\n";
            EXPECT_EQ(log.count(type.str()), 1) << log.text();
            EXPECT_EQ(log.count(code.str()), 1) << log.text();
        } else {
            EXPECT_EQ(log.count("Status Code Type = 0x "), 0);
        }
    }
}

TEST_F(NvmeSenderTest, OnlyASuccessfulResetIsReportedAsOne) {
    auto send = senderWith(image(64));
    EXPECT_EQ(send->sendFirmware(), core::status::completedSuccessfully());
    // The same sender is used for all three runs, so resetAfterCommit and resetSkipped have to
    // describe the latest run and must not keep an answer from the one before.
    EXPECT_TRUE(send->resetAfterCommit());

    // The same sender, its reset file gone: the commit needs a reboot now.
    ASSERT_EQ(::unlink(rig.tree().real(resetFile).c_str()), 0);
    EXPECT_EQ(send->sendFirmware(), featureStatus::firmwareUpdateSuccessfulReboot());
    EXPECT_FALSE(send->resetAfterCommit());

    // A reset that was tried and found no file is not a skipped one. Only a deliberate omission,
    // as in the run below, sets resetSkipped.
    EXPECT_FALSE(send->resetSkipped());

    // Skipped on purpose.
    rig.tree().file(resetFile);
    setFlag(core::attributes::KPMeNVMeRAID());
    EXPECT_EQ(send->sendFirmware(), featureStatus::firmwareUpdateSuccessfulReboot());
    EXPECT_FALSE(send->resetAfterCommit());
    EXPECT_TRUE(send->resetSkipped());
}

// No reset is sent after a good commit: on SUSE, to a dual-port drive, to a
// KPMe RAID member, or when the commit action was chosen by hand. The drive
// keeps running its old image until the next reset, so the result asks for a
// reboot, unless the commit activated the image at once (action 3) or not at
// all (action 0). Never the pause that follows a failed commit.
TEST_F(NvmeSenderTest, SkippedResetAsksForAReboot) {
    namespace fw = features::attributes::firmware_update;
    const core::Status reboot = featureStatus::firmwareUpdateSuccessfulReboot();
    const core::Status success = core::status::completedSuccessfully();
    struct Case {
        const char* name;
        std::string distribution;
        const char* flag;
        int commitAction;  // -1: none chosen
        core::Status expected;
    };
    // Action 3 succeeds without a reboot even on SUSE, since the image is already active. Action 0
    // asks for none because nothing was activated. Actions 1 and 2 both leave the image waiting
    // for a reset.
    const Case cases[] = {
        {"SUSE", "SUSE", nullptr, -1, reboot},
        {"dual port", "Debian", "IsDualPort", -1, reboot},
        {"KPMe RAID member", "Debian", "KPMeNVMeRAID", -1, reboot},
        {"SUSE, action 3", "SUSE", nullptr, 3, success},
        {"action 0", "Debian", nullptr, 0, success},
        {"action 1", "Debian", nullptr, 1, reboot},
        {"action 2", "Debian", nullptr, 2, reboot},
        {"action 3", "Debian", nullptr, 3, success},
    };
    device->setProperty(core::Property(core::attributes::Product(), products::Kakar));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one iteration, so its lsb_release answer applies to this case only.
        test::FakeCommands distribution;
        distribution.add("lsb_release", "Distributor ID:\t" + c.distribution + "\n");
        // Both flags live on the shared device, so they are removed before each case sets the one
        // it needs.
        device->removeProperty(core::attributes::IsDualPort());
        device->removeProperty(core::attributes::KPMeNVMeRAID());
        if (c.flag != nullptr) {
            setFlag(std::string(c.flag) == "IsDualPort" ? core::attributes::IsDualPort()
                                                        : core::attributes::KPMeNVMeRAID());
        }
        core::PropertyMap inputs;
        if (c.commitAction >= 0) {
            core::setProperty(inputs, core::Property(fw::CommitAction(), static_cast<uint8_t>(c.commitAction)));
        }
        drive.node(0)->clearCalls();
        const size_t sleepsBefore = rig.platform().sleeps().size();
        auto send = senderWith(image(64), inputs);

        const core::Status result = send->sendFirmware();

        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.expected.getMessage());
        // Only a reset that was due counts as skipped. With actions 0 and 3 none was due, so
        // resetSkipped stays false there.
        EXPECT_EQ(send->resetSkipped(), c.expected == reboot);
        EXPECT_FALSE(send->resetAfterCommit());
        const std::vector<AdminCall> commits = callsOf(opCommit);
        ASSERT_EQ(commits.size(), 1u);
        // Takes the action out of bits 3 to 5. With none chosen the default is action 1: 0x09 >> 3
        // = 1.
        EXPECT_EQ((commits[0].cdw10 >> 3) & 7, c.commitAction < 0 ? 1u : static_cast<uint32_t>(c.commitAction));
        EXPECT_TRUE(callsOf(opIdentify).empty());
        EXPECT_EQ(resetRequests(), 0u);
        EXPECT_EQ(resetFileContent(), "");
        EXPECT_EQ(rig.platform().sleeps().size(), sleepsBefore);
    }
}

TEST_F(NvmeSenderTest, WaitsForTheControllerAfterTheReset) {
    // Three refusals, then the drive's normal answer, which makes four Identify commands in all.
    drive.queueReturnValues(true, opIdentify, {invalidField, invalidField, invalidField});
    test::StringLogCapture log;

    EXPECT_EQ(senderWith(image(64))->sendFirmware(), core::status::completedSuccessfully());

    EXPECT_EQ(callsOf(opIdentify).size(), 4u);
    EXPECT_EQ(log.count("Timeout Value = 200\n"), 1) << log.text();
    for (const char* budget : {"200\n", "199\n", "198\n"}) {
        EXPECT_EQ(log.count(std::string("Waiting for NVMe reset. Timeout = ") + budget), 1) << budget;
    }
    EXPECT_EQ(log.count("Waiting for NVMe reset. Timeout = "), 3);
    // Six seconds after the reset, then one second after each refused Identify while the budget
    // counts down from 200 to 199 and 198.
    EXPECT_EQ(rig.platform().sleeps(), (std::vector<unsigned>{6, 1, 1, 1}));
}

TEST_F(NvmeSenderTest, ControllerSilentPastTheBudgetGivesTheLastIdentifyStatus) {
    drive.setReturnValue(true, opIdentify, invalidField);
    // nvmeReset called directly takes its waiting budget from the device's own timeout, not from
    // the 200 seconds that sendFirmware sets.
    device->setTimeout(2);
    EXPECT_EQ(sender()->nvmeReset(), core::status::nvmeCommandReportedProblem());
    // A budget of 2 allows two one-second waits, and one last Identify is sent once it reaches
    // zero: three commands, two waits. The last Identify's status is returned, not a timeout of
    // its own.
    EXPECT_EQ(callsOf(opIdentify).size(), 3u);
    EXPECT_EQ(rig.platform().sleeps(), (std::vector<unsigned>{6, 1, 1}));
}

TEST_F(NvmeSenderTest, ResetRoadByDistributionAndKernel) {
    struct Case {
        std::string distribution;
        std::string kernel;
        bool ioctl;
        bool sysfs;
        const char* log;
    };
    // The reset request is used on Ubuntu and CentOS when the kernel is recent enough. A 2.6.32
    // kernel, or a uname answer without a version, falls back to the sysfs file, and Debian uses
    // that file in any case.
    const Case cases[] = {
        {"Ubuntu", "5.15.0-91-generic", true, false, "Kernel Major Version: 5.10\n"},
        {"CentOS", "3.10.0-1160.el7.x86_64", true, false, "Kernel Major Version: 3.10\n"},
        {"RedHat", "2.6.32-754.el6.x86_64", false, true, "Linux NVME Reset Skipped due to Kernel check.\n"},
        {"Ubuntu", "", false, true, "Linux NVME Reset Skipped due to Kernel check.\n"},
        {"Debian", "6.1.0-13-amd64", false, true, "Linux NVME Reset was skipped. Try backup method.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distribution + " " + c.kernel);
        test::FakeCommands system;
        system.add("lsb_release", "Distributor ID:\t" + c.distribution + "\n");
        system.add("uname", c.kernel + "\n");
        rig.tree().file(resetFile);
        drive.node(0)->clearCalls();
        test::StringLogCapture log;

        EXPECT_EQ(sender()->nvmeReset(), core::status::completedSuccessfully());

        EXPECT_EQ(resetRequests(), c.ioctl ? 1u : 0u);
        EXPECT_EQ(resetFileContent(), c.sysfs ? "1\n" : "");
        EXPECT_EQ(log.count(c.log), 1) << log.text();
        EXPECT_EQ(callsOf(opIdentify).size(), 1u);
    }
}

TEST_F(NvmeSenderTest, FailedResetsAskForAPowerCycleOrAReboot) {
    // A reset that was sent but failed, or after which the node could not be reopened, asks for a
    // power cycle. A reset that was not carried out at all asks for a reboot.
    const core::Status powerCycle = featureStatus::resetFailedAfterFirmwareActivate();
    const core::Status reboot = featureStatus::firmwareUpdateSuccessfulReboot();

    {
        SCOPED_TRACE("failing reset request");
        test::FakeCommands system;
        system.add("lsb_release", "Distributor ID:\tUbuntu\n");
        system.add("uname", "5.15.0-91-generic\n");
        drive.failRequest(resetRequest, EIO);
        EXPECT_EQ(sender()->nvmeReset(), powerCycle);
        // A failing reset request ends the attempt. The sysfs file is not tried as a second road.
        EXPECT_EQ(resetFileContent(), "");
        EXPECT_TRUE(callsOf(opIdentify).empty());
    }
    {
        SCOPED_TRACE("Suse");
        test::FakeCommands system;
        system.add("lsb_release", "Distributor ID:\tSUSE\n");
        test::StringLogCapture log;
        EXPECT_EQ(sender()->nvmeReset(), reboot);
        EXPECT_EQ(log.count("Linux NVME Reset was skipped due to SUSE.\n"), 1) << log.text();
        EXPECT_EQ(log.count("Reset not performed due to precondition checks.\n"), 1);
        EXPECT_EQ(resetFileContent(), "");
    }
    {
        SCOPED_TRACE("no reset file");
        // The reset file stays missing until the next block creates it again, so these blocks
        // depend on their order.
        ASSERT_EQ(::unlink(rig.tree().real(resetFile).c_str()), 0);
        test::StringLogCapture log;
        const core::Status result = sender()->nvmeReset();
        EXPECT_EQ(result, reboot);
        EXPECT_EQ(result.getMessage(), "Firmware update successful. Please reboot to apply update.");
        EXPECT_EQ(log.count("NVME Reset thru reset controller failed.\n"), 1) << log.text();
        EXPECT_EQ(log.count("Reset not performed due to precondition checks.\n"), 1);
        EXPECT_TRUE(callsOf(opIdentify).empty());
    }
    {
        SCOPED_TRACE("node gone before the reopen");
        rig.tree().file(resetFile);
        // The node is removed before nvmeReset runs, yet the reset still goes out through sysfs,
        // as the written file shows. It is the reopen afterwards that fails, so no Identify is
        // sent.
        ASSERT_EQ(::unlink(rig.tree().real("/dev/nvme12").c_str()), 0);
        const core::Status result = sender()->nvmeReset();
        EXPECT_EQ(result, powerCycle);
        EXPECT_EQ(result.getMessage(),
                  "Reset failed after successful firmware activate. Attempt a power cycle to apply firmware.");
        EXPECT_EQ(resetFileContent(), "1\n");
        EXPECT_TRUE(callsOf(opIdentify).empty());
    }
}

// The sysfs reset file is that of the controller node the device's admin
// commands go to, found under /sys/class/nvme; digits in the device path
// never choose it.
TEST_F(NvmeSenderTest, ResetFileIsTheOwnControllers) {
    rig.addNvmeDrive(3);
    struct Case {
        const char* controllerNode;
        const char* devicePath;
        const char* written;  // null: nothing written anywhere
    };
    // The node and the device path disagree on purpose in all but the first case. With /dev/nvme12
    // and /dev/nvme0n1, the file of nvme12 must be written and that of nvme0 left alone.
    const Case cases[] = {
        {"/dev/nvme3", "/dev/nvme3n1", "/sys/class/nvme/nvme3/reset_controller"},
        {"/dev/nvme12", "/dev/nvme0n1", "/sys/class/nvme/nvme12/reset_controller"},
        {"/dev/nvme3", "/dev/sda", "/sys/class/nvme/nvme3/reset_controller"},
        // A node without a controller entry in sysfs.
        {"/dev/nvme7", "/dev/nvme0n1", nullptr},
    };
    const char* const files[] = {"/sys/class/nvme/nvme3/reset_controller", "/sys/class/nvme/nvme0/reset_controller",
                                 resetFile};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controllerNode);
        for (const char* file : files) {
            rig.tree().file(file);
        }
        rig.tree().node("/dev/nvme7");
        auto connection = std::make_shared<connections::path::Connection>(c.controllerNode);
        ASSERT_EQ(connection->open(), core::status::completedSuccessfully());
        // The copy brings along the fixture's command sets and timeout. Only the command path and
        // the device path are replaced for the case.
        auto caseDevice = std::make_shared<core::Device>(*device);
        caseDevice->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        caseDevice->setProperty(core::Property(core::attributes::DevicePath(), c.devicePath));

        SendFirmware_NVMe send(caseDevice);
        const core::Status result = send.nvmeReset();

        for (const char* file : files) {
            std::ifstream in(rig.tree().real(file));
            std::stringstream content;
            content << in.rdbuf();
            // All the files are checked, so a write to a wrong controller fails as surely as a
            // missing one. The null test comes first because building a std::string from a null
            // pointer is undefined.
            EXPECT_EQ(content.str(), c.written != nullptr && std::string(c.written) == file ? "1\n" : "") << file;
        }
        EXPECT_EQ(result, c.written != nullptr ? core::status::completedSuccessfully()
                                               : featureStatus::firmwareUpdateSuccessfulReboot());
    }
}

// A drive served by a user-space driver process is reset by the driver's own
// request on every system; the kernel's sysfs files belong to other drives.
TEST_F(NvmeSenderTest, DriverSocketDriveIsResetByTheDriverOnly) {
    sim::FakeDriverServer& server = rig.addDriverServer();
    SimNvmeController& served = rig.addNvmeController();
    server.addController("nvme0", served);
    // A kernel drive's file that happens to share the name nvme0. It is there to be left
    // untouched.
    rig.tree().file("/sys/class/nvme/nvme0/reset_controller");
    struct Case {
        const char* distribution;
        const char* kernel;
    };
    // For a kernel drive these systems would lead to the sysfs file, the sysfs fallback for an old
    // kernel, the reset request, and no reset on SUSE. Here each one must end in exactly one reset
    // by the driver.
    const Case cases[] = {{"Debian", "6.1.0-13-amd64"}, {"Ubuntu", "2.6.32"}, {"Ubuntu", "5.15.0-91-generic"},
                          {"SUSE", "5.14.21"}};
    unsigned resetsBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distribution);
        test::FakeCommands system;
        system.add("lsb_release", std::string("Distributor ID:\t") + c.distribution + "\n");
        system.add("uname", std::string(c.kernel) + "\n");
        auto connection = std::make_shared<connections::path_qrel::Connection>("/var/tmp/qrel/dev/nvme0");
        ASSERT_EQ(connection->open(), core::status::completedSuccessfully());
        auto socketDevice = std::make_shared<core::Device>();
        socketDevice->addCommandPath(std::make_shared<command_paths::nvme::CommandPath>(connection));
        socketDevice->setCommandSet(commands::nvme::commandSetName, command_paths::nvme::commandPathName);
        socketDevice->setCommandSet(commands::linux_nvme_driver::commandSetName, command_paths::nvme::commandPathName);
        socketDevice->setProperty(core::Property(core::attributes::DevicePath(), "/var/tmp/qrel/dev/nvme0"));
        // Taken after the connection is open, so the loop below looks only at what nvmeReset
        // itself opened.
        const size_t opensBefore = rig.platform().opens().size();

        SendFirmware_NVMe send(socketDevice);
        EXPECT_EQ(send.nvmeReset(), core::status::completedSuccessfully());

        EXPECT_EQ(served.resets(), resetsBefore + 1);
        // The served controller lives through all cases and its count keeps rising, so each case
        // is measured against the previous total.
        resetsBefore = served.resets();
        const auto opens = rig.platform().opens();
        for (size_t i = opensBefore; i < opens.size(); ++i) {
            // compare returns 0 when the first five characters are "/sys/", so this fails on any
            // open below that directory, not only on the reset file.
            EXPECT_NE(opens[i].path.compare(0, 5, "/sys/"), 0) << opens[i].path;
        }
        std::ifstream in(rig.tree().real("/sys/class/nvme/nvme0/reset_controller"));
        std::stringstream content;
        content << in.rdbuf();
        EXPECT_EQ(content.str(), "");
        EXPECT_EQ(resetFileContent(), "");
        // The re-identification went to the driver too.
        EXPECT_EQ(server.messages().back().request, admin32);
    }
}

}  // namespace send_firmware_nvme_test
