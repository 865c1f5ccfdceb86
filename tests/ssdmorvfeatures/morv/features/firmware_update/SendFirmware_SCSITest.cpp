/*
 * Drives the SCSI firmware sender against a simulated disk behind a SCSI generic node and judges
 * it by what the disk received. The fixture opens the node, puts a command path on a device and
 * hands out senders whose callbacks go to a recorder. Each test then sends an image and compares
 * three records: the CDBs and data at the disk, the command history at the device, and the log
 * text. The device, disk and recorder are shared by all senders of one test, so tests that loop
 * over cases clear what an earlier case left behind.
 */
#include "morv/features/firmware_update/SendFirmware_SCSI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "morv/command_paths/linux/scsi/command_path_scsi_sg/CommandPath_SCSI_SG.h"
#include "morv/commands/scsi/Command.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "sim/Rig.h"
#include "support/features/FeatureRecorder.h"
#include "support/core/StringLogCapture.h"

namespace send_firmware_scsi_test {

using namespace morv;
using features::firmware_update::SendFirmware_SCSI;
using sim::SimScsiDisk;
namespace featureStatus = features::status;

std::vector<uint8_t> image(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps the low eight bits before the lowest bit is set: index 15 gives 260,
        // which is cut to 4 and becomes 5.
        bytes[i] = static_cast<uint8_t>(i * 17 + 5) | 1;  // never zero
    }
    return bytes;
}

class ScsiSenderTest : public ::testing::Test {
protected:
    ScsiSenderTest() : disk(rig.addScsiDisk(1)) {
        auto connection = std::make_shared<connections::path::Connection>("/dev/sg1");
        EXPECT_EQ(connection->open(), core::status::completedSuccessfully());
        auto path = std::make_shared<command_paths::scsi::sg::CommandPath>(connection);
        device->addCommandPath(path);
        device->setCommandSet(commands::scsi::commandSetName, path->getName());
        // blockCounts reads this history, so it must have room for every command of one send; the
        // tests that use it send three at most.
        device->setCommandHistorySize(16);

    }

    // Each call makes a new sender on the shared device. The recorder is attached so that an
    // unexpected report from the sender would show up in progress or notified.
    std::unique_ptr<SendFirmware_SCSI> senderWith(const std::vector<uint8_t>& bytes,
                                                  const core::PropertyMap& inputs = {}) {
        auto sender = std::make_unique<SendFirmware_SCSI>(device, inputs);
        sender->setCallbacks(recorder.callbacks());
        sender->setFirmwareBinary(core::Payload(bytes.data(), static_cast<uint32_t>(bytes.size())));
        return sender;
    }

    // Covers all requests since the last clearRequests, not just WRITE BUFFER, so comparing the
    // whole list also proves that nothing else was sent.
    std::vector<std::vector<uint8_t>> cdbs() const {
        std::vector<std::vector<uint8_t>> result;
        for (const auto& request : disk.requests()) {
            result.push_back(request.cdb);
        }
        return result;
    }

    // The transfer block count of every command the device recorded.
    std::vector<uint32_t> blockCounts() const {
        std::vector<uint32_t> result;
        core::CommandHistory history = device->getCommandHistory();
        while (history.getSize() > 0) {
            const core::CommandResult record = history.front();
            history.popFront();
            // A command that is not a SCSI one counts as 0, which matches none of the expected
            // counts and so fails the test instead of being skipped.
            const auto* command = dynamic_cast<const commands::scsi::Command*>(record.getCommand().get());
            result.push_back(command != nullptr ? command->getTransferBlocks() : 0);
        }
        return result;
    }

    // The order of the members matters: disk refers into rig, and progress and notified refer into
    // recorder, so each owner has to be declared before its references.
    sim::Rig rig;
    SimScsiDisk& disk;
    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    test::FeatureRecorder recorder;
    std::vector<uint8_t>& progress = recorder.progress;
    // An alias of the recorder's own list, so clearing it in a test clears the recorder.
    std::vector<core::Status>& notified = recorder.statuses;
};

TEST_F(ScsiSenderTest, ChunksOfFourKibibytesWithByteOffsets) {
    const std::vector<uint8_t> bytes = image(10000);
    test::StringLogCapture log;

    EXPECT_EQ(senderWith(bytes)->sendFirmware(), core::status::completedSuccessfully());

    // Bytes 3 to 5 hold the byte offset and bytes 6 to 8 the length, high byte first. 10000 bytes
    // split into 4096 (0x1000), 4096 and 1808 (0x0710), at offsets 0, 0x1000 and 0x2000.
    EXPECT_EQ(cdbs(), (std::vector<std::vector<uint8_t>>{
                          {0x3B, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00},
                          {0x3B, 0x07, 0x00, 0x00, 0x10, 0x00, 0x00, 0x10, 0x00, 0x00},
                          {0x3B, 0x07, 0x00, 0x00, 0x20, 0x00, 0x00, 0x07, 0x10, 0x00},
                      }));
    // Counted in sectors of 512 bytes and rounded up: 4096 / 512 is 8, and 1808 / 512 is 3.53, so
    // 4.
    EXPECT_EQ(blockCounts(), (std::vector<uint32_t>{8, 8, 4}));
    const auto writes = disk.writeBuffers();
    ASSERT_EQ(writes.size(), 3u);
    // Joined in the order of arrival, the chunks must give the image byte for byte, so the short
    // last chunk may not be padded.
    std::vector<uint8_t> received;
    for (const auto& write : writes) {
        received.insert(received.end(), write.bytes.begin(), write.bytes.end());
    }
    EXPECT_EQ(received, bytes);
    EXPECT_EQ(log.count("Completed SCSI download microcode through Write Buffer commands."), 1);
    // This sender reports nothing to the feature.
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(notified.empty());
}

TEST_F(ScsiSenderTest, BlockCountsFollowTheSectorSize) {
    struct Case {
        size_t size;
        uint32_t sectorSize;
        std::vector<uint32_t> blocks;
    };
    // With 4096-byte sectors, 4196 bytes go as chunks of 4096 and 100 bytes; the second fills a
    // sector only in part and still counts as one block.
    const Case cases[] = {
        {8192, 512, {8, 8}},
        {4196, 4096, {1, 1}},
        {100, 0, {1}},  // 0 means 512
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The device lives through all cases, so without this the counts of earlier cases would be
        // read again.
        device->getCommandHistory().clear();
        device->setProperty(core::Property(core::attributes::SectorSize(), c.sectorSize));
        EXPECT_EQ(senderWith(image(c.size))->sendFirmware(), core::status::completedSuccessfully());
        EXPECT_EQ(blockCounts(), c.blocks);
    }
}

TEST_F(ScsiSenderTest, FailedChunkEndsTheDownload) {
    struct Case {
        const char* name;
        std::vector<uint8_t> sense;
    };
    const Case cases[] = {
        {"ILLEGAL REQUEST, INVALID FIELD", sim::SimSgDevice::fixedSense(0x05, 0x26, 0x00)},
        // CHECK CONDITION without sense data: nothing says the chunk arrived.
        {"no sense data", {}},
        {"ABORTED COMMAND without ASC", sim::SimSgDevice::fixedSense(0x0B, 0x00, 0x00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests and notifications pile up over the cases; the checks below expect those of one
        // send.
        disk.clearRequests();
        notified.clear();
        sim::SimSgDevice::Injection failure;
        failure.scsiStatus = sim::SimSgDevice::statusCheckCondition;
        failure.sense = c.sense;
        // Injections are used up in order: the blank one lets the first chunk through and the next
        // one fails the second chunk.
        disk.injectNext(sim::SimSgDevice::Injection{});
        disk.injectNext(failure);
        test::StringLogCapture log;

        const core::Status result = senderWith(image(10000))->sendFirmware();

        EXPECT_EQ(result, featureStatus::firmwareUpdateFailed());
        EXPECT_EQ(result.getMessage(), "Firmware update failed.");
        // 10000 bytes need three chunks, so two commands show that the third was not sent after
        // the failure.
        EXPECT_EQ(cdbs().size(), 2u);
        EXPECT_EQ(log.count("Failed writing chunk of firmware binary."), 1) << log.text();
        EXPECT_EQ(log.count("Completed SCSI download"), 0);
        EXPECT_TRUE(notified.empty());
    }
}

TEST_F(ScsiSenderTest, RefusalsSendNothing) {
    namespace fw = features::attributes::firmware_update;
    struct Case {
        const char* name;
        core::Property input;
        bool scsiPath;
        uint32_t imageSize;
        bool emptyPayload;
        core::Status expected;
    };
    // The slot and the commit action are refused even though the image would do, and the action
    // even with the value 0. 16777217 is 2^24 + 1, one byte more than a 24-bit offset can address.
    const Case cases[] = {
        {"no SCSI", core::Property(), false, 512, false, core::status::commandSetNotSupported()},
        {"FirmwareSlot", core::Property(fw::FirmwareSlot(), uint8_t(1)), true, 512, false,
         core::status::invalidArguments()},
        {"CommitAction", core::Property(fw::CommitAction(), uint8_t(0)), true, 512, false,
         core::status::invalidArguments()},
        {"no image", core::Property(), true, 0, true, featureStatus::failedLoadFirmware()},
        {"size 0", core::Property(), true, 0, false, featureStatus::failedLoadFirmware()},
        {"past the 24-bit offset", core::Property(), true, 16777217, false,
         featureStatus::providedFirmwareBinaryTooLarge()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy of the device, so taking the SCSI command set away does
        // not carry over to the cases that follow.
        auto caseDevice = std::make_shared<core::Device>(*device);
        if (!c.scsiPath) {
            caseDevice->removeCommandSet(commands::scsi::commandSetName);
        }
        core::PropertyMap inputs;
        // A default Property has an empty key and means that the case gives no input.
        if (!c.input.getKey().empty()) {
            core::setProperty(inputs, c.input);
        }
        SendFirmware_SCSI sender(caseDevice, inputs);
        sender.setCallbacks(recorder.callbacks());
        // Tells a payload that was never filled from one made with size 0; both have to end as a
        // failed load.
        sender.setFirmwareBinary(c.emptyPayload ? core::Payload() : core::Payload(c.imageSize));
        test::StringLogCapture log;

        const core::Status result = sender.sendFirmware();

        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(result.getMessage(), c.expected.getMessage());
        // Refused by canRun before the drive is touched at all.
        const bool refusedByCanRun = c.expected == core::status::commandSetNotSupported() ||
                                     c.expected == core::status::invalidArguments();
        EXPECT_EQ(log.count("Preparing the drive for an update."), refusedByCanRun ? 0 : 1);
        // The refusal is handed back as the return value alone; the status stored in the sender
        // stays at success.
        EXPECT_EQ(sender.getStatus(), core::status::completedSuccessfully());
    }
    // Checked once after the loop, as the disk and the recorder have gathered the traffic of all
    // cases.
    EXPECT_TRUE(cdbs().empty());
    EXPECT_TRUE(notified.empty());
}

// Neither choosing a commit action nor activating may reach the disk, even with an image loaded.
TEST_F(ScsiSenderTest, ActivationIsNotImplemented) {
    auto sender = senderWith(image(512));
    EXPECT_EQ(sender->setCommitAction(1), featureStatus::featureNotImplemented());
    EXPECT_EQ(sender->activateFirmware(), featureStatus::featureNotImplemented());
    EXPECT_TRUE(notified.empty());
    EXPECT_TRUE(cdbs().empty());
}

// A second setFirmwareBinary replaces the first image instead of adding to it: one write of 100
// bytes arrives and none of the 4096 bytes.
TEST_F(ScsiSenderTest, OnlyTheLatestImageIsSent) {
    auto sender = senderWith(image(4096));
    const std::vector<uint8_t> second(100, 0xA5);
    sender->setFirmwareBinary(core::Payload(second.data(), 100));
    EXPECT_EQ(sender->sendFirmware(), core::status::completedSuccessfully());
    const auto writes = disk.writeBuffers();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes, second);
}

}  // namespace send_firmware_scsi_test
