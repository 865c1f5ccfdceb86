/*
 * Fakes the sending side of an engine and counts what happens. A send marks itself in flight,
 * updates the maximum, passes the gate if one is set, and only then takes its number and fills in
 * the unit. The counters are atomic because several sender threads may be in here together.
 */
#include "support/core/TestAsyncEngine.h"

#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"

namespace morv {
namespace test {

TestAsyncEngine::TestAsyncEngine(uint32_t senderThreads, uint32_t callbackThreads)
    : core::AsyncEngine(senderThreads, callbackThreads) {}

// Stops the threads while this class's members and overrides still exist; the base destructor
// would run too late for that.
TestAsyncEngine::~TestAsyncEngine() { stopThreads(); }

std::unique_ptr<core::AsyncEngine> TestAsyncEngine::clone() const {
    return std::make_unique<TestAsyncEngine>(getSenderThreadCount(), getCallbackThreadCount());
}

void TestAsyncEngine::onStart() { ++starts; }

void TestAsyncEngine::onStop() {
    ++stops;
    if (onStopHook) {
        onStopHook();
    }
}

void TestAsyncEngine::sendCommand(int32_t, std::unique_ptr<core::AsyncEngineCommand>& unit) {
    int now = ++inFlight;
    int seen = maxInFlight.load();
    // A failed exchange reloads seen, so the loop ends once the stored maximum is at least now.
    while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
    }
    if (Gate* gate = sendGate.load()) {
        // The result is ignored: after the time limit the send goes on even if the gate is still
        // closed.
        gate->wait();
    }
    int number = sends++;
    core::Payload data(4);
    // Low byte first: number 258 is stored as 2, 1, 0, 0.
    for (uint32_t i = 0; i < 4; ++i) {
        *data.at(i) = static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i));
    }
    unit->setPayload(data);
    unit->getStatus() = core::Status(0, 1000 + number, "sent");
    unit->setTimestamp(number + 0.5);
    --inFlight;
}

void TestAsyncEngine::holdSendsAt(Gate* gate) { sendGate = gate; }

void TestAsyncEngine::setOnStopHook(std::function<void()> hook) { onStopHook = std::move(hook); }

int TestAsyncEngine::startCount() const { return starts; }
int TestAsyncEngine::stopCount() const { return stops; }
int TestAsyncEngine::sendCount() const { return sends; }
int TestAsyncEngine::sendsInFlight() const { return inFlight; }
int TestAsyncEngine::maxSendsInFlight() const { return maxInFlight; }

CountingUnit::CountingUnit(const core::Command& command, std::atomic<int>& destroyed)
    : core::AsyncEngineCommand(nullptr, command, core::Payload(), core::PropertyMap()),
      destroyed(destroyed) {}

CountingUnit::~CountingUnit() { ++destroyed; }

}  // namespace test
}  // namespace morv
