/*
 * Sends block reads and writes through a command path built on POSIX AIO and checks them against a
 * real file behind a simulated device node. Three things are compared: the returned record, the
 * bytes in the file, and the platform's journal of AIO calls, which shows offsets, sizes and call
 * order. Synchronous commands submit, wait and collect within sendCommand. Asynchronous ones
 * return as soon as they are queued and finish on the threads of an engine that the path creates
 * on first use, so those tests wait for a callback or destroy the path before looking at the
 * outcome.
 */
#include "morv/command_paths/linux/block/command_path_block/CommandPath_Block.h"

#include "morv/command_paths/linux/block/command_path_block/AsyncEngine_Block.h"
#include "morv/commands/block/Read.h"
#include "morv/commands/block/Write.h"
#include "morv/connections/linux/connection_path.h"
#include "morv/core/AsyncEngine.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/protocol_results/protocol_result_block/ProtocolResult.h"
#include "sim/Rig.h"
#include "support/core/AttributeBytes.h"
#include "support/core/SectorSizeProperties.h"
#include "support/core/StringLogCapture.h"
#include "support/core/TestQueueableCommand.h"

#include <gtest/gtest.h>

#include <aio.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace command_path_block_test {

using morv::test::bytesOf;
using morv::test::sectorSize;

using morv::core::CommandResult;
using morv::core::Payload;
using morv::core::PropertyMap;
using morv::core::Status;
using morv::sim::Rig;
using morv::sim::SimulatedPlatform;
namespace block = morv::command_paths::block;
namespace commands = morv::commands::block;
namespace status = morv::core::status;

const char* const node = "/dev/nvme0n1";

// The second term breaks the 256-byte period of the first, so blocks at different offsets differ.
// Offset 0 gives 0, offset 512 gives (3584 + 2) & FFh = 2, and offset 4096 gives (28672 + 16) &
// FFh = 16.
uint8_t patternByte(uint64_t offset) {
    return static_cast<uint8_t>((offset * 7 + offset / 251) & 0xFF);
}

std::string pattern(uint64_t size) {
    std::string text(size, '\0');
    for (uint64_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>(patternByte(i));
    }
    return text;
}

// Reads the backing file directly, bypassing the command path, so expectations do not depend on
// the code under test. A short read fails the test, so the whole range has to exist in the file.
std::vector<uint8_t> fileBytes(const std::string& realPath, uint64_t offset, size_t count) {
    std::vector<uint8_t> bytes(count);
    int fd = ::open(realPath.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::pread(fd, bytes.data(), count, static_cast<off_t>(offset)), static_cast<ssize_t>(count));
    ::close(fd);
    return bytes;
}

std::vector<std::string> aioEvents(const std::vector<std::string>& journal) {
    std::vector<std::string> events;
    for (const std::string& entry : journal) {
        // Two prefixes are needed: the calls are journaled with an underscore, while a late
        // completion is written as "aio late completion" with a space.
        if (entry.compare(0, 4, "aio_") == 0 || entry.compare(0, 4, "aio ") == 0) {
            events.push_back(entry);
        }
    }
    return events;
}

// The path is held by pointer so that a test can destroy it early while the connection and the rig
// live on. The rig is declared first and therefore goes last.
struct Fixture {
    Rig rig;
    std::shared_ptr<morv::connections::path::Connection> connection;
    std::unique_ptr<block::CommandPath> path;

    explicit Fixture(uint64_t fileSize = 65536) {
        // The file must be in the tree before the connection opens the node.
        rig.tree().file(node, pattern(fileSize));
        connection = std::make_shared<morv::connections::path::Connection>(node);
        EXPECT_EQ(connection->open(), status::completedSuccessfully());
        path = std::make_unique<block::CommandPath>(connection);
    }

    std::string real() const { return const_cast<Rig&>(rig).tree().real(node); }
    // The journal names each AIO request by its file descriptor, so expected entries are built
    // from this.
    std::string descriptor() const { return std::to_string(connection->getFileDescriptor()); }

    CommandResult send(const morv::core::Command& command, const Payload& input = Payload(),
                       PropertyMap properties = PropertyMap()) {
        return path->sendCommand(command, input, properties);
    }
};

commands::Read readOf(uint64_t lba, uint32_t blocks) {
    commands::Read command;
    command.setLba(lba);
    command.setTransferBlocks(blocks);
    return command;
}

commands::Write writeOf(uint64_t lba, uint32_t blocks) {
    commands::Write command;
    command.setLba(lba);
    command.setTransferBlocks(blocks);
    return command;
}

// Without a block protocol result this fails the test and returns the largest 64-bit value, so the
// caller's comparison fails too instead of crashing on a null pointer.
uint64_t bytesTransferred(const CommandResult& record) {
    auto* result = dynamic_cast<morv::protocol_results::block::ProtocolResult*>(record.getProtocolResult().get());
    EXPECT_NE(result, nullptr);
    return result == nullptr ? ~0ULL : result->getBytesTransferred();
}

// Both numbers are scaled by the sector size: LBA 8 * 512 = byte 4096, and 4 blocks * 512 = 2048
// bytes. The journal also fixes the order of submit, wait with the default 5 s limit, and collect.
TEST(CommandPathBlock, ReadsBlocksAtTheirByteOffset) {
    Fixture f;
    CommandResult record = f.send(readOf(8, 4), Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), fileBytes(f.real(), 4096, 2048));
    EXPECT_EQ(bytesTransferred(record), 2048u);
    ASSERT_TRUE(record.getCommand());
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
    EXPECT_EQ(aioEvents(f.rig.platform().journal()),
              (std::vector<std::string>{"aio_read " + f.descriptor() + " offset 4096 bytes 2048", "aio_suspend 5s",
                                        "aio_return 2048"}));
}

TEST(CommandPathBlock, OffsetsPastFourGibibytesArePassedExactly) {
    Fixture f(4096);
    // LBA 2000000 * 4096 bytes. This is above 2^32 = 4294967296, so an offset computed in 32 bits
    // would wrap to 3897032704.
    const uint64_t offset = 8192000000ULL;
    {
        // A sparse image with one written block far out.
        std::string data = pattern(4096);
        int fd = ::open(f.real().c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), static_cast<off_t>(offset)), 4096);
        ::close(fd);
    }
    CommandResult record = f.send(readOf(2000000, 1), Payload(), sectorSize(4096u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), fileBytes(f.real(), offset, 4096));
    // The far block holds the same pattern as the start of the file, so comparing data would not
    // notice a read at offset 0. The journal entry does.
    EXPECT_EQ(aioEvents(f.rig.platform().journal()).front(),
              "aio_read " + f.descriptor() + " offset 8192000000 bytes 4096");
}

// A missing sector size counts as 0 here, so offset and length both become 0. The empty request is
// still submitted, and returning 0 bytes is what it asked for.
TEST(CommandPathBlock, WithoutSectorSizeNothingMovesAndThatSucceeds) {
    Fixture f;
    CommandResult record = f.send(readOf(8, 4));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_EQ(bytesTransferred(record), 0u);
    EXPECT_EQ(aioEvents(f.rig.platform().journal()).front(), "aio_read " + f.descriptor() + " offset 0 bytes 0");
}

// The transfer is 2 * 512 = 1024 bytes but the input has 100, so the remaining 924 bytes go out as
// zeros. The length written comes from the block count, not from the payload, and the record still
// reports the 100 bytes it was given.
TEST(CommandPathBlock, ShortWriteInputIsFollowedByZeros) {
    Fixture f;
    std::vector<uint8_t> input(100, 0xAB);
    CommandResult record = f.send(writeOf(2, 2), Payload(input.data(), 100), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_EQ(record.getInputPayload().getSize(), 100u);
    std::vector<uint8_t> expected(1024, 0);
    std::fill(expected.begin(), expected.begin() + 100, 0xAB);
    // LBA 2 * 512 = byte 1024, so bytes 1024 to 2047 are overwritten. The bytes at 1023 and 2048
    // are the nearest ones outside.
    EXPECT_EQ(fileBytes(f.real(), 1024, 1024), expected);
    // Around it the image is untouched.
    EXPECT_EQ(fileBytes(f.real(), 1023, 1)[0], patternByte(1023));
    EXPECT_EQ(fileBytes(f.real(), 2048, 1)[0], patternByte(2048));
}

// With both flags set the request goes out as a write, and the read flag decides whether the
// buffer is returned as output.
TEST(CommandPathBlock, ReadAndWriteTogetherWriteAndReturnTheBuffer) {
    Fixture f;
    commands::Write command = writeOf(1, 1);
    command.getMutableFlags().read = 1;
    std::vector<uint8_t> input(512, 0x3C);
    CommandResult record = f.send(command, Payload(input.data(), 512), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(bytesOf(record.getOutputPayload()), input);
    EXPECT_EQ(fileBytes(f.real(), 512, 512), input);
}

// The write flag picks the direction and the read flag picks whether data is returned. With
// neither set the path reads the block, counts its 512 bytes and hands back no payload.
TEST(CommandPathBlock, NeitherReadNorWriteReadsWithoutReturningData) {
    Fixture f;
    commands::Read command = readOf(1, 1);
    command.getMutableFlags().read = 0;
    CommandResult record = f.send(command, Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::completedSuccessfully());
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
    EXPECT_EQ(bytesTransferred(record), 512u);
    EXPECT_EQ(aioEvents(f.rig.platform().journal()).front(), "aio_read " + f.descriptor() + " offset 512 bytes 512");
}

// The read starts at 14 * 512 = 7168 in an 8192-byte file, so 1024 of the 4096 bytes are there.
// The count is reported, but the partial data is not returned.
TEST(CommandPathBlock, ReadingPastTheEndIsShortData) {
    Fixture f(8192);
    morv::test::StringLogCapture log;
    CommandResult record = f.send(readOf(14, 8), Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::ioCommandShortData());
    EXPECT_EQ(log.count("Command returned 1024 bytes, instead of 4096"), 1);
    EXPECT_EQ(bytesTransferred(record), 1024u);
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
}

TEST(CommandPathBlock, RequestErrorComesFromAioError) {
    Fixture f;
    SimulatedPlatform::AioInjection injection;
    injection.errorValue = EIO;
    f.rig.platform().injectNextAio(injection);
    // Cleared so that a status taken from errno would come out as 0. EIO can then only have come
    // from the request's own error value.
    errno = 0;
    CommandResult record = f.send(readOf(0, 1), Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), Status(1, EIO, ""));
    EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
}

// A request that was not accepted has nothing to wait for or collect, so the record has the errno
// and no protocol result.
TEST(CommandPathBlock, FailedSubmissionGivesItsErrno) {
    Fixture f;
    SimulatedPlatform::AioInjection injection;
    injection.submitErrno = ENOSYS;
    f.rig.platform().injectNextAio(injection);
    CommandResult record = f.send(writeOf(0, 1), Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), Status(1, ENOSYS, ""));
    EXPECT_FALSE(record.getProtocolResult());
    EXPECT_EQ(record.getInputPayload().getSize(), 0u);
}

// After a timeout the AIO layer may still be using the buffer, so the path has to cancel the
// request and collect it before releasing the memory. What the cancel call answers decides whether
// another wait is needed.
TEST(CommandPathBlock, TimedOutRequestIsTakenOutOfFlightBeforeItsBufferGoes) {
    struct Case {
        int cancelAnswer;
        std::vector<std::string> tail;
    };
    // When the request cannot be cancelled, the path waits without a limit until it ends. When it
    // was cancelled or had already finished, it can be collected at once. The journal prints the
    // numeric value of the cancel answer.
    const Case cases[] = {
        {AIO_NOTCANCELED, {"aio_suspend 5s", "aio_cancel 1", "aio_suspend untimed", "aio_return 4096"}},
        {AIO_CANCELED, {"aio_suspend 5s", "aio_cancel 0", "aio_return -1"}},
        {AIO_ALLDONE, {"aio_suspend 5s", "aio_cancel 2", "aio_return 4096"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAnswer);
        Fixture f;
        SimulatedPlatform::AioInjection injection;
        injection.waitTimesOut = true;
        injection.cancelAnswer = c.cancelAnswer;
        f.rig.platform().injectNextAio(injection);
        CommandResult record = f.send(readOf(0, 8), Payload(), sectorSize(512u));
        // The caller sees the timeout in all three cases, even where the request moved its 4096
        // bytes in the end.
        EXPECT_EQ(record.getStatus(), Status(1, EAGAIN, ""));
        EXPECT_FALSE(record.getProtocolResult());
        EXPECT_EQ(record.getOutputPayload().getSize(), 0u);
        std::vector<std::string> events = aioEvents(f.rig.platform().journal());
        ASSERT_EQ(events.size(), c.tail.size() + 1);
        // The first event is the submission itself, so the tail is compared from the second one
        // on.
        EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end()), c.tail);
        // Nothing is left that could still write into a released buffer.
        f.rig.platform().completeHeldAio();
        for (const std::string& event : aioEvents(f.rig.platform().journal())) {
            EXPECT_NE(event, "aio late completion");
        }
    }
}

// 100000h blocks * 4096 bytes is exactly 2^32, one more than a 32-bit length can hold. It would
// wrap to 0 and look like an empty transfer, so the path refuses it before any AIO call.
TEST(CommandPathBlock, TransfersPastFourGibibytesAreRefusedBeforeSubmission) {
    Fixture f;
    morv::test::StringLogCapture log;
    CommandResult record = f.send(readOf(0, 0x100000), Payload(), sectorSize(4096u));
    EXPECT_EQ(record.getStatus(), status::invalidArguments());
    EXPECT_TRUE(aioEvents(f.rig.platform().journal()).empty());
    commands::Read queued = readOf(0, 0x100000);
    queued.getMutableFlags().asynchronous = 1;
    EXPECT_EQ(f.send(queued, Payload(), sectorSize(4096u)).getStatus(), status::invalidArguments());
    // The size is checked before the command is queued, so a refused asynchronous command does not
    // bring an engine into being.
    EXPECT_FALSE(f.path->getAsyncEngine());
}

// Input may be shorter than the transfer but not longer. One byte too many is refused as a whole
// instead of being cut, and the file stays as it was.
TEST(CommandPathBlock, WriteInputLargerThanTheTransferIsRefused) {
    Fixture f;
    std::vector<uint8_t> input(513, 1);
    CommandResult record = f.send(writeOf(0, 1), Payload(input.data(), 513), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), status::invalidArguments());
    EXPECT_TRUE(aioEvents(f.rig.platform().journal()).empty());
    EXPECT_EQ(fileBytes(f.real(), 0, 1)[0], patternByte(0));
}

// The path reports EBADF itself, without any AIO call being made on the closed descriptor.
TEST(CommandPathBlock, ClosedConnectionIsNeverSubmitted) {
    Fixture f;
    f.connection->close();
    CommandResult record = f.send(readOf(0, 1), Payload(), sectorSize(512u));
    EXPECT_EQ(record.getStatus(), Status(1, EBADF, ""));
    EXPECT_TRUE(aioEvents(f.rig.platform().journal()).empty());
}

// The refusal happens before submission and leaves the command out of the record, but both time
// stamps are set.
TEST(CommandPathBlock, CommandsOfAnotherSetAreRefusedWithTimes) {
    Fixture f;
    morv::test::TestQueueableCommand nvme("Read", "NVME");
    CommandResult record = f.send(nvme);
    EXPECT_EQ(record.getStatus(), status::onlyBlockCommandsSupported());
    EXPECT_FALSE(record.getCommand());
    EXPECT_FALSE(record.getStartTime().is_not_a_date_time());
    EXPECT_FALSE(record.getEndTime().is_not_a_date_time());
    EXPECT_TRUE(aioEvents(f.rig.platform().journal()).empty());
}

// The node is not in the rig and the connection is not opened, which shows that test() does not
// depend on the device.
TEST(CommandPathBlock, TestIsTrueOnAnyNode) {
    Rig rig;
    block::CommandPath path(std::make_shared<morv::connections::path::Connection>("/dev/none"));
    PropertyMap none;
    EXPECT_TRUE(path.test(none));
}

// Collects results from the engine's callback threads. The mutex guards the entries, since more
// than one callback may arrive at a time.
struct Completions {
    std::mutex mutex;
    std::condition_variable changed;
    struct Entry {
        std::vector<uint8_t> data;
        int32_t status;
        uint32_t transferred;
        double microseconds;
        std::thread::id thread;
    };
    std::vector<Entry> entries;

    // Static so that it can serve as a plain function pointer. The instance comes back through the
    // context field, which must point to an object that outlives the queued commands.
    static void callback(morv::core::CompletionInfo* info) {
        auto* self = static_cast<Completions*>(info->context);
        std::lock_guard<std::mutex> lock(self->mutex);
        // The data is copied out as bytes, so an entry does not rely on the completion info after
        // the callback has returned. The thread id is kept to show where the callback ran.
        self->entries.push_back({bytesOf(info->data), info->statusCode, info->bytesTransferred,
                                 info->elapsedMicroseconds, std::this_thread::get_id()});
        self->changed.notify_all();
    }

    // The predicate covers callbacks that arrived before the wait began as well as spurious
    // wakeups. Gives false if the count is not reached within 20 seconds.
    bool waitFor(size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return entries.size() >= count; });
    }
};

// The first record just says that the command was queued, so it has no data and no protocol
// result. These arrive later through the callback, on a thread other than the caller's.
TEST(CommandPathBlock, AsynchronousReadCompletesThroughItsCallback) {
    Fixture f;
    morv::test::StringLogCapture log;
    Completions completions;
    commands::Read command = readOf(8, 4);
    command.getMutableFlags().asynchronous = 1;
    command.getCompletionInfo().context = &completions;
    command.getCompletionInfo().callback = &Completions::callback;

    CommandResult first = f.send(command, Payload(), sectorSize(512u));
    EXPECT_EQ(first.getStatus(), status::blockCommandQueuedSuccessfully());
    EXPECT_EQ(first.getStatus().getMessage(), "Block command has been queued successfully.");
    EXPECT_FALSE(first.getProtocolResult());
    EXPECT_EQ(first.getOutputPayload().getSize(), 0u);
    ASSERT_TRUE(first.getCommand());
    // The same command object is queued a second time while the first may still be running. Both
    // use one engine, which the single "Creating async engine" log entry confirms.
    CommandResult second = f.send(command, Payload(), sectorSize(512u));
    EXPECT_EQ(second.getStatus(), status::blockCommandQueuedSuccessfully());

    ASSERT_TRUE(completions.waitFor(2));
    // Both commands have reported by now, so the list no longer grows and can be read without the
    // lock.
    for (const Completions::Entry& entry : completions.entries) {
        EXPECT_EQ(entry.data, fileBytes(f.real(), 4096, 2048));
        EXPECT_EQ(entry.status, 0);
        EXPECT_EQ(entry.transferred, 2048u);
        EXPECT_GE(entry.microseconds, 0.0);
        EXPECT_NE(entry.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(log.count("Creating async engine\n"), 1);
    ASSERT_TRUE(f.path->getAsyncEngine());
    EXPECT_EQ(f.path->getAsyncEngine()->getSenderThreadCount(), 32u);
    EXPECT_EQ(f.path->getAsyncEngine()->getCallbackThreadCount(), 2u);
    // The caller's command is left as it was.
    EXPECT_EQ(command.getFlags().asynchronous, 1);
}

// No callback is set, so the file is the one place where the result can be seen. The write lands
// at 3 * 512 = byte 1536.
TEST(CommandPathBlock, AsynchronousWriteWithoutCallbackStillRuns) {
    Fixture f;
    commands::Write command = writeOf(3, 1);
    command.getMutableFlags().asynchronous = 1;
    std::vector<uint8_t> input(512, 0x99);
    {
        PropertyMap properties = sectorSize(512u);
        EXPECT_EQ(f.path->sendCommand(command, Payload(input.data(), 512), properties).getStatus(),
                  status::blockCommandQueuedSuccessfully());
    }
    // Destroying the path drains its engine first; the attribute map it was
    // given is gone by then.
    f.path.reset();
    EXPECT_EQ(fileBytes(f.real(), 1536, 512), input);
}

// The engine is created by the first asynchronous command, so one is sent and completed before
// cloning. The clone then has its own engine of the same type and thread count, while the
// connection is shared.
TEST(CommandPathBlock, CloneOfAPathWithAnEngineGetsItsOwnIdleEngine) {
    Fixture f;
    Completions completions;
    commands::Read command = readOf(0, 1);
    command.getMutableFlags().asynchronous = 1;
    command.getCompletionInfo().context = &completions;
    command.getCompletionInfo().callback = &Completions::callback;
    f.send(command, Payload(), sectorSize(512u));
    ASSERT_TRUE(completions.waitFor(1));
    std::unique_ptr<morv::core::CommandPath> copy = f.path->clone();
    ASSERT_TRUE(copy->getAsyncEngine());
    EXPECT_NE(copy->getAsyncEngine().get(), f.path->getAsyncEngine().get());
    EXPECT_NE(dynamic_cast<block::AsyncEngine*>(copy->getAsyncEngine().get()), nullptr);
    EXPECT_EQ(copy->getAsyncEngine()->getSenderThreadCount(), 32u);
    EXPECT_EQ(copy->getName(), "block::linux");
    EXPECT_EQ(copy->getConnection().get(), f.connection.get());
}

}  // namespace command_path_block_test
