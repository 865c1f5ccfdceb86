/*
 * Checks the text a command result produces and what its copies own or share. The text runs in a
 * fixed order: command, input payload, protocol result, output payload, status, duration, command
 * path. Copying clones the command, protocol result and path but keeps pointing at the same
 * payload bytes.
 */
#include "morv/core/CommandResult.h"

#include <gtest/gtest.h>

#include "support/core/FakeCommandPath.h"
#include "support/core/FakeProtocolResult.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::CommandResult;
using morv::core::Payload;
using morv::test::FakeCommandPath;
using morv::test::FakeProtocolResult;
using morv::test::TestQueueableCommand;

// Covers the status and duration of a record on which neither was set; the path lines depend on
// the path and are appended by the test.
const char* const emptyRecordTail =
    "Status Code: 0\nStatus Category: 0\nStatus Message: Completed successfully.\n"
    "Duration: 00:00:00\n";

// Fills the payload with consecutive codes so that the expected dump can be worked out by hand:
// 'A' with count 20 gives 0x41 to 0x54, the letters A to T.
Payload lettersFrom(char first, uint32_t count) {
    Payload payload(count);
    for (uint32_t i = 0; i < count; ++i) {
        *payload.at(i) = static_cast<uint8_t>(first + i);
    }
    return payload;
}

TEST(CommandResult, NewRecordWithAPathReadsExactly) {
    CommandResult record;
    // The temporary path is gone after this statement, so the name and timeout in the text come
    // from the record's own copy.
    record.setCommandPath(FakeCommandPath("fake"));
    // An empty payload still prints its header and the two newlines that end a dump, which makes
    // three in a row. The absent command and protocol result add no line.
    EXPECT_EQ(record.toString(),
              std::string("Input Payload (0 bytes)\n\n\nOutput Payload (0 bytes)\n\n\n") +
                  emptyRecordTail +
                  "Command Path Name: fake\nCommand Path Timeout (seconds): 5\n");
    EXPECT_TRUE(record.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(record.getEndTime().is_not_a_date_time());
    EXPECT_FALSE(record.getQuietXml());
    EXPECT_EQ(record.getCommand(), nullptr);
    EXPECT_EQ(record.getProtocolResult(), nullptr);
}

TEST(CommandResult, RecordWithoutAPathHasANamelessPathLine) {
    CommandResult record;
    record.setStatus(morv::core::status::commandSetNotSupported());
    // Without a path both path lines stay in the text, with an empty name and a timeout of 0.
    EXPECT_EQ(record.toString(),
              "Input Payload (0 bytes)\n\n\nOutput Payload (0 bytes)\n\n\n"
              "Status Code: 35\nStatus Category: 0\n"
              "Status Message: Device does not support this command set.\n"
              "Duration: 00:00:00\nCommand Path Name: \nCommand Path Timeout (seconds): 0\n");
}

TEST(CommandResult, FullRecordListsEveryPartInOrder) {
    CommandResult record;
    record.setCommand(TestQueueableCommand("Identify"));
    // Twenty bytes need two dump rows: sixteen at offset 0000, split into two groups of eight by a
    // double space, and four at offset 0010. The short row is not padded before its letters.
    record.setInputPayload(lettersFrom('A', 20));
    record.setProtocolResult(FakeProtocolResult("Completion Queue"));
    record.setOutputPayload(lettersFrom('a', 3));
    record.setStatus(morv::core::Status(0, 25, "NVMe command reported a problem."));
    record.setDuration(boost::posix_time::microseconds(150));
    FakeCommandPath path("nvme");
    // The int64_t argument means nanoseconds, and 1.5 s appears as 2 in the text because seconds
    // round up.
    path.setTimeout(int64_t(1500000000));
    record.setCommandPath(path);

    EXPECT_EQ(record.toString(),
              "Test command Identify\n"
              "Input Payload (20 bytes)\n"
              "0000: 41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\n"
              "0010: 51 52 53 54  QRST\n\n"
              "Completion Queue\n"
              "Output Payload (3 bytes)\n"
              "0000: 61 62 63  abc\n\n"
              "Status Code: 25\nStatus Category: 0\n"
              "Status Message: NVMe command reported a problem.\n"
              "Duration: 00:00:00.000150\n"
              "Command Path Name: nvme\nCommand Path Timeout (seconds): 2\n");
}

TEST(CommandResult, CopyClonesOwnedPartsAndSharesPayloadBytes) {
    CommandResult source;
    source.setCommand(TestQueueableCommand("Identify"));
    source.setProtocolResult(FakeProtocolResult("sense"));
    source.setCommandPath(FakeCommandPath("ata::scsi_sg"));
    source.setInputPayload(lettersFrom('A', 4));
    source.setOutputPayload(lettersFrom('a', 8));
    source.setQuietXml(true);
    source.setStartTime(boost::posix_time::ptime(boost::gregorian::date(2024, 1, 5)));

    CommandResult copy(source);
    ASSERT_NE(copy.getCommand(), nullptr);
    ASSERT_NE(copy.getProtocolResult(), nullptr);
    ASSERT_NE(copy.getCommandPath(), nullptr);
    EXPECT_NE(copy.getCommand().get(), source.getCommand().get());
    EXPECT_NE(copy.getProtocolResult().get(), source.getProtocolResult().get());
    EXPECT_NE(copy.getCommandPath().get(), source.getCommandPath().get());
    EXPECT_EQ(copy.getCommand()->getName(), "Identify");
    EXPECT_EQ(copy.getProtocolResult()->toString(), "sense");
    EXPECT_EQ(copy.getCommandPath()->getName(), "ata::scsi_sg");
    // Equal addresses mean the payload bytes were not duplicated, unlike the three parts compared
    // above.
    EXPECT_EQ(copy.getInputPayload().getData(), source.getInputPayload().getData());
    EXPECT_EQ(copy.getOutputPayload().getData(), source.getOutputPayload().getData());
    EXPECT_TRUE(copy.getQuietXml());
    EXPECT_EQ(copy.getStartTime(), source.getStartTime());
    EXPECT_EQ(copy.toString(), source.toString());

    // What the source lacks, the target lacks afterwards.
    CommandResult bare;
    // The target is fully populated here, so the assignment has to clear old parts as well as copy
    // new ones.
    copy = bare;
    EXPECT_EQ(copy.getProtocolResult(), nullptr);
    EXPECT_EQ(copy.getCommand(), nullptr);
    EXPECT_EQ(copy.getCommandPath(), nullptr);
    EXPECT_FALSE(copy.getQuietXml());
    EXPECT_EQ(copy.getInputPayload().getSize(), 0u);
}

}  // namespace
