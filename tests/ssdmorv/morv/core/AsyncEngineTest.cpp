/*
 * Runs an engine with real threads and checks how units of work move through it. A unit handed to
 * add waits in a send queue, a sender thread sends it, and a callback thread then completes it,
 * which calls recordDelivery. That function reaches the running test's Deliveries through a global
 * pointer, which the fixture sets before the test body and clears after it. Since work finishes on
 * other threads, tests poll with eventually before they compare results. Gates hold sends or
 * callbacks still so that queue limits and stop order can be observed.
 */
#include "morv/core/AsyncEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "support/core/Gate.h"
#include "support/core/StringLogCapture.h"
#include "support/core/TestAsyncEngine.h"
#include "support/core/TestQueueableCommand.h"

namespace {

using morv::core::AsyncEngineCommand;
using morv::core::CompletionInfo;
using morv::core::Payload;
using morv::core::PropertyMap;
using morv::test::Background;
using morv::test::eventually;
using morv::test::Gate;
using morv::test::GateOpener;
using morv::test::StringLogCapture;
using morv::test::TestAsyncEngine;
using morv::test::TestQueueableCommand;

const char* const senderStarted = "I am an IO sender thread and I have started";
const char* const callbackStarted = "I am an IO callback thread and I have started";

// Holds copies of the completion block's values, so a test can still compare them after the unit
// and its command are gone.
struct Delivery {
    uintptr_t tag;
    int32_t statusCode;
    std::vector<uint8_t> data;
    double elapsedMicroseconds;
};

// What the completion routine saw, in the order the callbacks ran.
struct Deliveries {
    std::mutex mutex;
    std::vector<Delivery> list;
    // Null lets callbacks run straight through. It is read without the mutex, so a test must set
    // it before the first add.
    Gate* hold = nullptr;

    // Takes the lock because tests poll this while callback threads are still appending.
    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex);
        return list.size();
    }
    std::vector<Delivery> snapshot() {
        std::lock_guard<std::mutex> lock(mutex);
        return list;
    }
};

// The completion callback is a plain function pointer and cannot capture the fixture, so it finds
// the current test's record here. It must be set before a unit can complete.
Deliveries* deliveries = nullptr;

void recordDelivery(CompletionInfo* info) {
    // The wait comes before the lock is taken. With the order reversed, a held callback would keep
    // the mutex and block a test that calls size() while the gate is closed.
    if (deliveries->hold != nullptr) {
        deliveries->hold->wait();
    }
    Delivery delivery{reinterpret_cast<uintptr_t>(info->context), info->statusCode, {},
                      info->elapsedMicroseconds};
    for (uint32_t i = 0; i < info->data.getSize(); ++i) {
        delivery.data.push_back(*info->data.at(i));
    }
    std::lock_guard<std::mutex> lock(deliveries->mutex);
    deliveries->list.push_back(delivery);
}

// The tag travels as the value of the context pointer and is never dereferenced; recordDelivery
// casts it back to a number. Tag 0 is therefore a null context.
TestQueueableCommand taggedCommand(uintptr_t tag) {
    TestQueueableCommand command("Unit");
    command.getCompletionInfo().context = reinterpret_cast<void*>(tag);
    command.getCompletionInfo().callback = &recordDelivery;
    return command;
}

std::unique_ptr<AsyncEngineCommand> unit(uintptr_t tag) {
    return std::make_unique<AsyncEngineCommand>(nullptr, taggedCommand(tag), Payload(),
                                                PropertyMap());
}

// Lowest byte first: 299 is 0x12B and gives 2B 01 00 00.
std::vector<uint8_t> littleEndian(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

class AsyncEngineTest : public ::testing::Test {
protected:
    void SetUp() override { deliveries = &received; }
    void TearDown() override { deliveries = nullptr; }

    Deliveries received;
};

TEST_F(AsyncEngineTest, FirstAddStartsTheConfiguredThreadsOnce) {
    struct Case {
        uint32_t senders, callbacks;
        int expectedSenders, expectedCallbacks;
    };
    // The second case asks for zero threads of both kinds and expects one of each.
    for (const Case& c : {Case{3, 2, 3, 2}, Case{0, 0, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.senders) + "/" + std::to_string(c.callbacks));
        // No lock is needed, as the engine of the previous round was destroyed at the end of that
        // round.
        received.list.clear();
        // Declared before the engine, so it is destroyed after it and can still take what the
        // threads log while they end.
        StringLogCapture log;
        TestAsyncEngine engine(c.senders, c.callbacks);
        engine.add(unit(1));
        ASSERT_TRUE(eventually([&] { return received.size() == 1; }));
        // One sender and one callback thread are enough to deliver the unit, so the other threads
        // may not have logged their start yet. Hence the separate wait.
        ASSERT_TRUE(eventually([&] {
            return log.count(senderStarted) == c.expectedSenders &&
                   log.count(callbackStarted) == c.expectedCallbacks;
        }));
        // A second add must find the threads running; the counts below would rise if it started
        // them again.
        engine.add(unit(2));
        ASSERT_TRUE(eventually([&] { return received.size() == 2; }));

        EXPECT_EQ(engine.startCount(), 1);
        EXPECT_EQ(log.count(" add: Sender and callback threads not created. Doing so now.\n"), 1);
        EXPECT_EQ(log.count(senderStarted), c.expectedSenders);
        EXPECT_EQ(log.count(callbackStarted), c.expectedCallbacks);
    }
}

// Order is only certain with a single thread at each stage; with two senders, a later unit could
// overtake an earlier one.
TEST_F(AsyncEngineTest, OneSenderAndOneCallbackDeliverInAddOrder) {
    TestAsyncEngine engine(1, 1);
    // Kept by the test as unit 0, so that its completion block can be inspected after the engine
    // has completed the unit.
    TestQueueableCommand callersCommand = taggedCommand(0);
    engine.add(std::make_unique<AsyncEngineCommand>(nullptr, callersCommand, Payload(),
                                                    PropertyMap()));
    for (uintptr_t tag = 1; tag < 300; ++tag) {
        engine.add(unit(tag));
    }
    ASSERT_TRUE(eventually([&] { return received.size() == 300; }));
    engine.stopThreads();

    std::vector<Delivery> seen = received.snapshot();
    ASSERT_EQ(seen.size(), 300u);
    // The values sent back differ for each unit, so mixed-up results would show: unit 7 must
    // return status 1007, bytes 07 00 00 00 and 7.5 microseconds.
    for (uint32_t i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].tag, i);
        EXPECT_EQ(seen[i].statusCode, static_cast<int32_t>(1000 + i));
        EXPECT_EQ(seen[i].data, littleEndian(i));
        EXPECT_EQ(seen[i].elapsedMicroseconds, i + 0.5);
    }

    // Only the engine's clone was completed.
    const CompletionInfo& untouched = callersCommand.getCompletionInfo();
    EXPECT_EQ(untouched.statusCode, 0);
    EXPECT_EQ(untouched.data.getSize(), 0u);
    EXPECT_EQ(untouched.elapsedMicroseconds, 0.0);
}

// The unit carries a failed status, an 8-byte payload and a timestamp of 12. With no callback set,
// complete() must copy none of them into the command's completion block.
TEST_F(AsyncEngineTest, CompleteWithoutCallbackLeavesTheBlockAlone) {
    TestQueueableCommand command("Silent");
    command.getCompletionInfo().context = &received;
    AsyncEngineCommand work(nullptr, command, Payload(8), PropertyMap());
    work.getStatus() = morv::core::Status(0, 25, "NVMe command reported a problem.");
    work.setTimestamp(12.0);
    work.complete();

    // Reads the block of the unit's own command, not of the local one. The reference cast throws
    // if that command is not queueable.
    auto& info = dynamic_cast<morv::core::QueueableCommand&>(*work.getCommand()).getCompletionInfo();
    EXPECT_EQ(info.statusCode, 0);
    EXPECT_EQ(info.data.getSize(), 0u);
    EXPECT_EQ(info.elapsedMicroseconds, 0.0);
    EXPECT_EQ(received.size(), 0u);
}

TEST_F(AsyncEngineTest, FullSendQueueBlocksAddUntilASenderTakesAUnit) {
    Gate gate(false);
    TestAsyncEngine engine(1, 1);
    engine.holdSendsAt(&gate);
    std::atomic<bool> lastAddReturned{false};
    {
        engine.add(unit(0));
        // Once the only sender holds unit 0, the send queue is empty, so units 1 to 64 fill it
        // exactly and unit 65 finds no room.
        ASSERT_TRUE(eventually([&] { return engine.sendsInFlight() == 1; }));
        for (uintptr_t tag = 1; tag <= 64; ++tag) {
            engine.add(unit(tag));
        }
        // The blocking add needs its own thread, because the test thread has to stay free to open
        // the gate.
        Background adder([&] {
            engine.add(unit(65));
            lastAddReturned = true;
        });
        // Declared after adder and so destroyed before it: the gate is open by the time adder goes
        // away, and its add can finish.
        GateOpener opener(gate);

        // That something does not happen can only be checked by giving it time; an add that did
        // not block would have returned well within this pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(lastAddReturned);
        gate.open();
        EXPECT_TRUE(eventually([&] { return lastAddReturned.load(); }));
    }
    ASSERT_TRUE(eventually([&] { return received.size() == 66; }));
    std::vector<Delivery> seen = received.snapshot();
    for (uint32_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].tag, i);
    }
}

TEST_F(AsyncEngineTest, FullCallbackQueueBlocksTheSender) {
    Gate callbacks(false);
    received.hold = &callbacks;
    TestAsyncEngine engine(1, 1);
    {
        GateOpener opener(callbacks);
        // Sends are not held here, so 130 units leave the send queue and the last ten stay in it.
        // That is below its limit of 64, so this loop is not stuck behind the closed gate.
        for (uintptr_t tag = 0; tag < 140; ++tag) {
            engine.add(unit(tag));
        }
        // One completion running, 128 waiting, one sent unit waiting for room.
        ASSERT_TRUE(eventually([&] { return engine.sendCount() == 130; }));
        // Gives the sender time to send a 131st unit if the callback queue did not hold it back.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(engine.sendCount(), 130);
        EXPECT_EQ(received.size(), 0u);
    }
    // The end of the block above opened the gate through opener, so the held completions can now
    // run, still in add order.
    ASSERT_TRUE(eventually([&] { return received.size() == 140; }));
    std::vector<Delivery> seen = received.snapshot();
    for (uint32_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].tag, i);
    }
}

TEST_F(AsyncEngineTest, NoMoreSendsAtOnceThanSenderThreads) {
    Gate gate(false);
    TestAsyncEngine engine(4, 1);
    engine.holdSendsAt(&gate);
    {
        GateOpener opener(gate);
        // Four units go to the senders and sixteen wait, well within the send queue's limit, so
        // add does not block.
        for (uintptr_t tag = 0; tag < 20; ++tag) {
            engine.add(unit(tag));
        }
        ASSERT_TRUE(eventually([&] { return engine.sendsInFlight() == 4; }));
        // Leaves time for a fifth send to begin. The maximum is checked again after all twenty
        // units, when the senders have gone round several times.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(engine.maxSendsInFlight(), 4);
    }
    ASSERT_TRUE(eventually([&] { return received.size() == 20; }));
    EXPECT_EQ(engine.maxSendsInFlight(), 4);
}

TEST_F(AsyncEngineTest, StopThreadsDrainsBothQueuesSendersFirst) {
    StringLogCapture log;
    Gate gate(false);
    TestAsyncEngine engine(2, 2);
    engine.holdSendsAt(&gate);
    std::size_t deliveredAtStop = 0;
    std::string logAtStop;
    // The hook records the state at the moment the engine reports its stop, which shows whether
    // both queues were already drained by then.
    engine.setOnStopHook([&] {
        deliveredAtStop = received.size();
        logAtStop = log.text();
    });
    for (uintptr_t tag = 0; tag < 10; ++tag) {
        engine.add(unit(tag));
    }
    // Two units are now held in sends and eight are still queued, so stopThreads has real work
    // left to drain.
    ASSERT_TRUE(eventually([&] { return engine.sendsInFlight() == 2; }));
    {
        GateOpener opener(gate);
        // stopThreads waits for the held sends, so the gate has to be opened from another thread.
        // The delay lets the stop begin while they are still held.
        Background release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate.open();
        });
        EXPECT_TRUE(engine.stopThreads());
        // Checked without polling: all ten completions must have run before stopThreads returned.
        EXPECT_EQ(received.size(), 10u);
    }
    // The hook refers to deliveredAtStop and logAtStop, which are declared after the engine and
    // destroyed before it. Clearing it keeps a later stop from writing to them.
    engine.setOnStopHook(nullptr);

    EXPECT_EQ(engine.stopCount(), 1);
    EXPECT_EQ(deliveredAtStop, 10u);
    for (const char* leaving : {"Leaving sender thread: slot 0\n", "Leaving sender thread: slot 1\n",
                                "Leaving callback thread: slot 0\n",
                                "Leaving callback thread: slot 1\n"}) {
        EXPECT_NE(logAtStop.find(leaving), std::string::npos) << leaving;
    }
    // The last sender's farewell must come before the first callback thread's. Otherwise a sender
    // could still pass on a unit when no thread is left to complete it.
    EXPECT_LT(logAtStop.rfind("Leaving sender thread"), logAtStop.find("Leaving callback thread"));
}

// Stopping without a start still succeeds and still runs the stop hook once.
TEST_F(AsyncEngineTest, StopOnANeverStartedEngine) {
    TestAsyncEngine engine(1, 1);
    EXPECT_TRUE(engine.stopThreads());
    EXPECT_EQ(engine.stopCount(), 1);
    EXPECT_EQ(engine.startCount(), 0);
}

TEST_F(AsyncEngineTest, AddAfterStopWaitsUntilACountSetterRestarts) {
    StringLogCapture log;
    TestAsyncEngine engine(1, 1);
    engine.stopThreads();
    // After a stop, add only queues the unit. It does not start threads as the first add on a new
    // engine does.
    engine.add(unit(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(received.size(), 0u);
    EXPECT_EQ(log.count(senderStarted), 0);
    EXPECT_EQ(engine.startCount(), 0);

    // After the setter and one more add, both units arrive, including the one queued while the
    // engine was stopped. The callback count was not changed and stays at one.
    engine.setSenderThreadCount(2);
    engine.add(unit(2));
    ASSERT_TRUE(eventually([&] { return received.size() == 2; }));
    EXPECT_TRUE(eventually(
        [&] { return log.count(senderStarted) == 2 && log.count(callbackStarted) == 1; }));
    EXPECT_EQ(engine.startCount(), 1);
    EXPECT_EQ(engine.getSenderThreadCount(), 2u);
}

TEST_F(AsyncEngineTest, CountSettersTurnZeroIntoOne) {
    TestAsyncEngine engine(4, 4);
    engine.setSenderThreadCount(0);
    engine.setCallbackThreadCount(0);
    EXPECT_EQ(engine.getSenderThreadCount(), 1u);
    EXPECT_EQ(engine.getCallbackThreadCount(), 1u);

    // And the engine still moves units.
    engine.add(unit(9));
    EXPECT_TRUE(eventually([&] { return received.size() == 1; }));
}

// The original has already started and sent a unit, so a clone that copied running state or
// counters would show values other than zero.
TEST_F(AsyncEngineTest, CloneIsANewIdleEngineWithTheSameCounts) {
    TestAsyncEngine engine(3, 5);
    engine.add(unit(1));
    ASSERT_TRUE(eventually([&] { return received.size() == 1; }));

    std::unique_ptr<morv::core::AsyncEngine> copy = engine.clone();
    auto* testCopy = dynamic_cast<TestAsyncEngine*>(copy.get());
    ASSERT_NE(testCopy, nullptr);
    EXPECT_NE(testCopy, &engine);
    EXPECT_EQ(copy->getSenderThreadCount(), 3u);
    EXPECT_EQ(copy->getCallbackThreadCount(), 5u);
    EXPECT_EQ(testCopy->startCount(), 0);
    EXPECT_EQ(testCopy->sendCount(), 0);
}

TEST_F(AsyncEngineTest, DestroyingAStoppedEngineDropsQueuedUnitsWithoutCompletion) {
    std::atomic<int> destroyed{0};
    {
        TestAsyncEngine engine(1, 1);
        // Stopping first keeps the adds below from starting threads, so the three units are still
        // queued when the engine is destroyed.
        engine.stopThreads();
        for (uintptr_t tag = 0; tag < 3; ++tag) {
            engine.add(std::make_unique<morv::test::CountingUnit>(taggedCommand(tag), destroyed));
        }
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(received.size(), 0u);
}

// An engine whose owner forgot to stop it.
class UnstoppedEngine : public morv::core::AsyncEngine {
public:
    UnstoppedEngine() : morv::core::AsyncEngine(2, 2) {}
    std::unique_ptr<morv::core::AsyncEngine> clone() const override {
        return std::make_unique<UnstoppedEngine>();
    }
    void onStart() override {}
    void onStop() override {}
    // Does nothing, so a unit goes straight on to its completion.
    void sendCommand(int32_t, std::unique_ptr<AsyncEngineCommand>&) override {}
};

TEST_F(AsyncEngineTest, DestroyingARunningEngineJoinsItsThreads) {
    StringLogCapture log;
    {
        UnstoppedEngine engine;
        engine.add(unit(1));
        // Once the unit is delivered, no thread is inside sendCommand. That matters because the
        // derived part of the engine is destroyed before the base destructor joins the threads.
        ASSERT_TRUE(eventually([&] { return received.size() == 1; }));
    }
    // Every thread has run to its end before the destructor returned.
    EXPECT_EQ(log.count("Leaving sender thread: slot "), 2);
    EXPECT_EQ(log.count("Leaving callback thread: slot "), 2);
}

TEST_F(AsyncEngineTest, UnitKeepsItsOwnAttributesAndCommand) {
    auto callersMap = std::make_unique<PropertyMap>();
    morv::core::Property definition("DevicePath", "Device Path", "string");
    morv::core::setProperty(*callersMap, morv::core::Property(definition, std::string("/dev/nvme0")));
    auto command = std::make_unique<TestQueueableCommand>("Kept");
    Payload data(16);

    AsyncEngineCommand work(nullptr, *command, data, *callersMap);
    // Both of the caller's objects are destroyed before the unit is read, so a unit that kept
    // references instead of copies would fail here.
    callersMap.reset();
    command.reset();

    auto found = work.getProperties().find("DevicePath");
    ASSERT_NE(found, work.getProperties().end());
    EXPECT_EQ(found->second.toString(), "/dev/nvme0");
    EXPECT_EQ(work.getCommand()->getName(), "Kept");
    // The payload is the exception: the unit shares the caller's buffer, as the equal addresses
    // show.
    EXPECT_EQ(work.getPayload().getData(), data.getData());
    EXPECT_EQ(work.getCommandPath(), nullptr);
}

}  // namespace
