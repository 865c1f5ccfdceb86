/*
 * Exercises a command path through a fake subclass: its timeout, its connection calls, copying
 * from another path, and destruction with work still queued. The fake connection returns scripted
 * statuses and counts calls, so a test can compare what the path hands back with what the
 * connection said. Copying treats the two owned parts differently: the connection object is
 * shared, while the engine is cloned. The last test runs real engine threads and depends on the
 * order in which the gate, the path and the delayed release are set up.
 */
#include "morv/core/CommandPath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "morv/core/Connection.h"
#include "support/core/FakeCommandPath.h"
#include "support/core/FakeConnection.h"
#include "support/core/Gate.h"
#include "support/core/TestAsyncEngine.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::Status;
using morv::test::eventually;
using morv::test::FakeCommandPath;
using morv::test::FakeConnection;
using morv::test::Gate;
using morv::test::GateOpener;
using morv::test::TestAsyncEngine;
namespace status = morv::core::status;

TEST(CommandPath, TimeoutsInNanosecondsAndRoundedUpSeconds) {
    FakeCommandPath fresh;
    EXPECT_EQ(fresh.getTimeout(), 5000000000LL);
    EXPECT_EQ(fresh.getTimeoutSeconds(), 5);

    struct BySeconds {
        uint32_t seconds;
        int64_t nanoseconds;
        int64_t roundedSeconds;
    };
    // The largest uint32 value fits: 4294967295 s is 4294967295000000000 ns, below the int64 limit
    // of 9223372036854775807. The multiplication has to be done in 64 bits, since a 32-bit product
    // would wrap.
    for (const BySeconds& c : {BySeconds{0, 0, 0},
                               BySeconds{4294967295u, 4294967295000000000LL, 4294967295LL}}) {
        FakeCommandPath path;
        // The argument type selects the unit: a uint32_t is taken as seconds, an int64_t, as in
        // the second loop, as nanoseconds.
        path.setTimeout(c.seconds);
        EXPECT_EQ(path.getTimeout(), c.nanoseconds) << c.seconds;
        EXPECT_EQ(path.getTimeoutSeconds(), c.roundedSeconds) << c.seconds;
    }

    struct ByNanoseconds {
        int64_t nanoseconds;
        int64_t roundedSeconds;
    };
    // Part seconds round up, so 1 ns reads as 1 s and 1500000000 ns as 2 s, while exact values
    // such as 2000000000 ns and 0 gain nothing.
    for (const ByNanoseconds& c : {ByNanoseconds{1, 1}, ByNanoseconds{1500000000LL, 2},
                                   ByNanoseconds{2000000000LL, 2}, ByNanoseconds{0, 0}}) {
        FakeCommandPath path;
        path.setTimeout(c.nanoseconds);
        EXPECT_EQ(path.getTimeout(), c.nanoseconds);
        EXPECT_EQ(path.getTimeoutSeconds(), c.roundedSeconds) << c.nanoseconds;
    }
}

TEST(CommandPath, ConnectionWrappersWithoutAConnection) {
    FakeCommandPath path;
    EXPECT_FALSE(path.getConnection());

    Status opened = path.openConnection();
    // The arguments are category and code; the path makes up this answer itself because there is
    // no connection to ask.
    EXPECT_TRUE(opened.is(0, 64));
    EXPECT_EQ(opened.getMessage(), "There was no connection to open.");
    Status closed = path.closeConnection();
    EXPECT_TRUE(closed.is(0, 53));
    EXPECT_EQ(closed.getMessage(), "There was no connection to close.");
    Status partitions = path.checkForPartitions();
    EXPECT_TRUE(partitions.is(0, 3));
    EXPECT_EQ(partitions.getMessage(), "Device has no partitions.");
    EXPECT_FALSE(path.isConnectionOpen());
}

TEST(CommandPath, ConnectionWrappersPassTheConnectionsAnswers) {
    auto connection = std::make_shared<FakeConnection>();
    connection->openAnswer = Status(1, 2, "Failed to open connection: (No such file or directory)");
    connection->closeAnswer = Status(1, -1, "Failed to close connection.");
    connection->partitionAnswer = status::deviceHasPartitions();
    FakeCommandPath path("fake", connection);

    EXPECT_EQ(path.openConnection(), connection->openAnswer);
    // This is a second real call, which is why two opens are expected below. The text is compared
    // separately from the status equality.
    EXPECT_EQ(path.openConnection().getMessage(), connection->openAnswer.getMessage());
    EXPECT_EQ(path.closeConnection(), connection->closeAnswer);
    EXPECT_EQ(path.checkForPartitions(), status::deviceHasPartitions());
    EXPECT_EQ(connection->openCalls, 2);
    EXPECT_EQ(connection->closeCalls, 1);
    EXPECT_EQ(connection->partitionCalls, 1);

    // The test and the path hold the same connection object, so changing the script here affects
    // the path's next open.
    connection->openAnswer = status::completedSuccessfully();
    path.openConnection();
    EXPECT_TRUE(path.isConnectionOpen());
}

TEST(Connection, BaseAnswersNoPartitions) {
    struct Bare : morv::core::Connection {
        // These overrides leave checkForPartitions to the base class, so the answer checked below
        // is the base's own.
        Status open() override { return Status(); }
        Status close() override { return Status(); }
        bool isOpen() override { return false; }
        std::unique_ptr<morv::core::Connection> clone() const override {
            return std::make_unique<Bare>();
        }
    } bare;
    EXPECT_EQ(bare.checkForPartitions(), status::deviceHasNoPartitions());
}

// A test engine that reports when it goes away.
class TrackedEngine : public TestAsyncEngine {
public:
    // Keeps a reference to the counter, which therefore has to outlive the engine; the test
    // declares the counter before the path that owns the engine.
    TrackedEngine(std::atomic<int>& destroyed) : TestAsyncEngine(1, 1), destroyed(destroyed) {}
    ~TrackedEngine() override { ++destroyed; }

private:
    std::atomic<int>& destroyed;
};

TEST(CommandPath, CopyFromSharesTheConnectionAndClonesTheEngine) {
    auto connection = std::make_shared<FakeConnection>();
    FakeCommandPath source("nvme", connection);
    source.setTimeout(uint32_t(15));

    // From a path without an engine the target keeps its own.
    std::atomic<int> destroyed{0};
    FakeCommandPath target("other");
    target.useEngine(std::make_unique<TrackedEngine>(destroyed));
    morv::core::AsyncEngine* ownEngine = target.getAsyncEngine().get();
    target.copyFrom(source);
    EXPECT_EQ(target.getName(), "nvme");
    EXPECT_EQ(target.getTimeout(), 15000000000LL);
    EXPECT_EQ(target.getConnection().get(), connection.get());
    EXPECT_EQ(source.getConnection().get(), connection.get());
    EXPECT_EQ(target.getAsyncEngine().get(), ownEngine);
    EXPECT_EQ(destroyed, 0);

    // From a path with an engine the target gets a different engine of the
    // same class; the one it had is stopped and deleted.
    source.useEngine(std::make_unique<TestAsyncEngine>(3, 2));
    // Confirms that the tracked engine is still installed before the second copy. The pointer
    // dangles once copyFrom has deleted that engine, so it is not used afterwards.
    auto* before = dynamic_cast<TrackedEngine*>(target.getAsyncEngine().get());
    ASSERT_NE(before, nullptr);
    target.copyFrom(source);
    EXPECT_EQ(destroyed, 1);
    ASSERT_NE(target.getAsyncEngine(), nullptr);
    EXPECT_NE(target.getAsyncEngine().get(), source.getAsyncEngine().get());
    auto* copied = dynamic_cast<TestAsyncEngine*>(target.getAsyncEngine().get());
    ASSERT_NE(copied, nullptr);
    // TrackedEngine derives from TestAsyncEngine, so the cast above would succeed for the old
    // engine too. This null result shows the class came from the source, as do the thread counts 3
    // and 2 instead of 1 and 1.
    EXPECT_EQ(dynamic_cast<TrackedEngine*>(copied), nullptr);
    EXPECT_EQ(copied->getSenderThreadCount(), 3u);
    EXPECT_EQ(copied->getCallbackThreadCount(), 2u);
}

// The completion callback is a plain function with no captured state, so the count lives at
// namespace scope and the test has to reset it first.
std::atomic<int> completions{0};

void countCompletion(morv::core::CompletionInfo* info) {
    // Units that end with an error code are not counted, so a shutdown that failed the queued
    // units would leave the total below 5.
    if (info->statusCode == 0) {
        ++completions;
    }
}

TEST(CommandPath, DestroyingAPathDrainsItsEngineThroughThePath) {
    completions = 0;
    Gate gate(false);
    GateOpener opener(gate);
    auto path = std::make_unique<FakeCommandPath>("nvme");
    // Taken before the path is destroyed, because the journal is read after that; the shared
    // pointer keeps it alive.
    std::shared_ptr<FakeCommandPath::Journal> journal = path->journal;
    path->holdSendsAt(&gate);
    path->useEngine(std::make_unique<morv::test::FakePathEngine>(1, 1));
    morv::test::TestQueueableCommand command("AsyncEventRequest");
    command.getCompletionInfo().callback = &countCompletion;
    for (int i = 0; i < 5; ++i) {
        path->queue(command, morv::core::Payload(), morv::core::PropertyMap());
    }
    // The units are still queued when the path starts to go away.
    morv::test::Background release([&] {
        // The delay lets path.reset() begin while sends are still held at the closed gate, and the
        // check for zero completions relies on the same hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate.open();
    });
    EXPECT_EQ(completions, 0);
    // Destruction has to block until the five units are sent and called back, as the checks that
    // follow do no waiting.
    path.reset();
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(journal->sent.size(), 5u);
}

}  // namespace
