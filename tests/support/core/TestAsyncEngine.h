#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "morv/core/AsyncEngine.h"
#include "support/core/Gate.h"

namespace morv {
namespace test {

// An engine whose sendCommand sends nothing: it numbers the sends and stores,
// for send number n, status code 1000 + n, a 4-byte little-endian payload
// holding n and the timestamp n + 0.5. It can be held at a gate and counts its
// hooks and concurrent sends.
class TestAsyncEngine : public core::AsyncEngine {
public:
    TestAsyncEngine(uint32_t senderThreads, uint32_t callbackThreads);
    ~TestAsyncEngine() override;

    std::unique_ptr<core::AsyncEngine> clone() const override;
    void onStart() override;
    void onStop() override;
    void sendCommand(int32_t slot, std::unique_ptr<core::AsyncEngineCommand>& unit) override;

    // Sends wait at this gate (bounded) while it is closed; null means never.
    void holdSendsAt(Gate* gate);
    void setOnStopHook(std::function<void()> hook);

    int startCount() const;
    int stopCount() const;
    int sendCount() const;
    int sendsInFlight() const;
    int maxSendsInFlight() const;

private:
    std::atomic<Gate*> sendGate{nullptr};
    std::function<void()> onStopHook;
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<int> sends{0};
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
};

// A unit that counts its destructions.
class CountingUnit : public core::AsyncEngineCommand {
public:
    CountingUnit(const core::Command& command, std::atomic<int>& destroyed);
    ~CountingUnit() override;

private:
    std::atomic<int>& destroyed;
};

}  // namespace test
}  // namespace morv
