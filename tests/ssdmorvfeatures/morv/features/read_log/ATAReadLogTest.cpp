/*
 * Tests how ATAReadLog splits a log read into transfers and joins the returned blocks into one
 * payload. A scripted path takes the place of a drive: it records each command and lets a script
 * fill in the result, so the tests can check both the registers sent and the payload and status
 * the feature ends with. A read begins with two warm-up commands, which puts the first chunk of
 * the requested log at index 2 of the sent commands.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../ppid/ScriptedPath.h"
#include "morv/core/Device.h"
#include "morv/core/XmlObject.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/read_log/ATAReadLog.h"

namespace morv {
namespace features {
namespace read_log {
namespace {

using test::asAta;
using test::ScriptedPath;

// Answers every data-in command with its blocks, byte = page number low byte.
void answerPages(const core::Command& command, const core::Payload&, core::CommandResult& record) {
    // A cast to a reference throws std::bad_cast if the command is not an ATA one, so this script
    // suits only paths that carry ATA commands.
    const auto& ata = dynamic_cast<const commands::ata::Command&>(command);
    core::Payload data(ata.getTransferBlocks() * 512);
    for (uint32_t index = 0; index < data.getSize(); ++index) {
        // For a read from page 7 the first 512 bytes are 7 and the next 512 are 8. The high byte
        // of the page can be left out because the cast keeps only the low eight bits.
        data.getData()[index] = static_cast<uint8_t>(ata.getCurrentTaskFile().lbaMid + index / 512);
    }
    record.setOutputPayload(data);
}

// The registers the tests compare, with the two bytes of page and count already joined.
struct LogPass {
    uint8_t command;
    uint8_t lbaLow;
    uint16_t page;
    uint16_t count;
};

// The high bytes of a 48-bit command travel in the previous task file. Page 262 is 0x0106, so 0x01
// comes from the previous lbaMid and 0x06 from the current one.
LogPass describe(const ScriptedPath::Sent& sent) {
    const commands::ata::Command* ata = asAta(sent);
    const auto& current = ata->getCurrentTaskFile();
    const auto& previous = ata->getPreviousTaskFile();
    return {current.command, current.lbaLow, static_cast<uint16_t>(current.lbaMid | previous.lbaMid << 8),
            static_cast<uint16_t>(current.count | previous.count << 8)};
}

class ATAReadLogTest : public ::testing::Test {
protected:
    ATAReadLogTest() { state->script = answerPages; }

    std::shared_ptr<core::Device> device = std::make_shared<core::Device>();
    // Must stay declared after device, because its initializer uses *device and members are built
    // in declaration order.
    std::shared_ptr<ScriptedPath::State> state = ScriptedPath::attach(*device, {"ATA"});
};

// 600 pages from page 7 go out as 255, 255 and 90, starting at 7, 262 and 517. With the two
// warm-up commands ahead of them that makes five, and the payload holds the 600 requested pages
// without the warm-up data.
TEST_F(ATAReadLogTest, ReadsInChunksOfAtMost255PagesAfterTheWarmUpCommands) {
    ATAReadLog feature(device);
    feature.setLogAddress(0x9A);
    feature.setPageNum(7);
    feature.setSectorCount(600);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    ASSERT_EQ(5u, state->sent.size());
    const commands::ata::Command* readDma = asAta(state->sent[0]);
    EXPECT_EQ(0xC8, readDma->getCurrentTaskFile().command);
    EXPECT_EQ(1, readDma->getCurrentTaskFile().count);
    EXPECT_EQ(0u, readDma->getLba());
    const LogPass expected[] = {
        {0x2F, 0x00, 0, 1}, {0x2F, 0x9A, 7, 255}, {0x2F, 0x9A, 262, 255}, {0x2F, 0x9A, 517, 90}};
    for (size_t index = 0; index < 4; ++index) {
        // The offset of one skips the 0xC8 command checked above, so the expected list starts with
        // the second warm-up.
        LogPass pass = describe(state->sent[index + 1]);
        EXPECT_EQ(expected[index].command, pass.command) << index;
        EXPECT_EQ(expected[index].lbaLow, pass.lbaLow) << index;
        EXPECT_EQ(expected[index].page, pass.page) << index;
        EXPECT_EQ(expected[index].count, pass.count) << index;
    }
    EXPECT_EQ(600u * 512, feature.getPayload().getSize());
}

TEST_F(ATAReadLogTest, PageNumberWrapsAtSixteenBits) {
    ATAReadLog feature(device);
    feature.setLogAddress(0x9A);
    feature.setPageNum(0xFFFF);
    feature.setSectorCount(2);
    // One page per transfer puts the second page in a command of its own, where its number, 0xFFFF
    // + 1 cut to 16 bits, can be seen as 0.
    feature.setSectorsPerTransfer(1);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    ASSERT_EQ(4u, state->sent.size());
    EXPECT_EQ(0xFFFF, describe(state->sent[2]).page);
    EXPECT_EQ(0, describe(state->sent[3]).page);
    EXPECT_EQ(1, describe(state->sent[3]).count);
}

TEST_F(ATAReadLogTest, AFailedChunkEndsTheReadWithWhatCameBefore) {
    int logReads = 0;
    state->script = [&](const core::Command& command, const core::Payload& in, core::CommandResult& record) {
        answerPages(command, in, record);
        // The && leaves logReads alone unless the command is for log 0x9A, so warm-ups are not
        // counted and the second chunk is the one that fails. Its data is already filled in by
        // then, which shows that the bytes of a failed chunk are not kept.
        if (dynamic_cast<const commands::ata::Command&>(command).getCurrentTaskFile().lbaLow == 0x9A &&
            ++logReads == 2) {
            record.setStatus(core::Status(0, 5, "failed"));
        }
    };
    ATAReadLog feature(device);
    feature.setLogAddress(0x9A);
    feature.setSectorCount(600);
    EXPECT_EQ(core::Status(0, 5, ""), feature.sendCommand());
    EXPECT_EQ(core::Status(0, 5, ""), feature.getStatus());
    // Two warm-ups, the good chunk and the failed one; the last chunk of 90 pages is not sent.
    EXPECT_EQ(4u, state->sent.size());
    EXPECT_EQ(255u * 512, feature.getPayload().getSize());
}

TEST_F(ATAReadLogTest, FailingWarmUpCommandsDoNotStopTheRead) {
    state->script = [](const core::Command& command, const core::Payload& in, core::CommandResult& record) {
        answerPages(command, in, record);
        // Both warm-ups carry 0 in lbaLow, so they fail while the read of log 0x9A succeeds.
        if (dynamic_cast<const commands::ata::Command&>(command).getCurrentTaskFile().lbaLow != 0x9A) {
            record.setStatus(core::Status(0, 5, "failed"));
        }
    };
    ATAReadLog feature(device);
    feature.setLogAddress(0x9A);
    EXPECT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    EXPECT_EQ(512u, feature.getPayload().getSize());
}

TEST_F(ATAReadLogTest, WithoutTheAtaCommandSetNothingIsSentAndTheLastPayloadStays) {
    ATAReadLog feature(device);
    feature.setLogAddress(0x9A);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    device->removeCommandSet("ATA");
    // Drops the commands of the first read, so the check for emptiness below concerns the second
    // call alone.
    state->sent.clear();
    EXPECT_EQ(core::status::commandSetNotSupported(), feature.sendCommand());
    EXPECT_TRUE(state->sent.empty());
    EXPECT_EQ(512u, feature.getPayload().getSize());
}

// With only the log address in the map, the read still goes out as two warm-ups and a single chunk
// from page 0.
TEST_F(ATAReadLogTest, TheMapConstructorAddsMissingInputsButNotSectorsPerTransfer) {
    core::PropertyMap inputs;
    core::setProperty(inputs, core::Property(attributes::read_log::LogAddress(), uint8_t(0x9A)));
    ATAReadLog feature(device, inputs);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    EXPECT_EQ(3u, state->sent.size());
    EXPECT_EQ(0, describe(state->sent[2]).page);
}

// The name, the key and the payload property appear only after a read has brought data; a fresh
// feature gives an object with no attributes or properties.
TEST_F(ATAReadLogTest, XmlFormNamesTheLogOnceThereAreBytes) {
    ATAReadLog feature(device);
    std::unique_ptr<core::xml::XmlObject> before(feature.toXml());
    EXPECT_TRUE(before->attributes.empty());
    EXPECT_TRUE(before->properties.empty());
    feature.setLogAddress(0x9A);
    ASSERT_EQ(core::status::completedSuccessfully(), feature.sendCommand());
    std::unique_ptr<core::xml::XmlObject> after(feature.toXml());
    EXPECT_EQ("GPL", after->getAttribute("name"));
    EXPECT_EQ("GPL", after->getAttribute("key"));
    ASSERT_EQ(1u, after->properties.size());
    EXPECT_EQ("payload", after->properties[0]->getAttribute("name"));
}

}  // namespace
}  // namespace read_log
}  // namespace features
}  // namespace morv
