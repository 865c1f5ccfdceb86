#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "morv/core/AsyncEngineCommand.h"

namespace morv {
namespace core {

// Runs commands in the background for one command path. Units queued with add
// are taken by sender threads, which hand each to sendCommand; the unit then
// moves to a callback thread, which completes it. Both queues are bounded and a
// full queue blocks its producer; nothing is dropped.
//
// A derived engine calls stopThreads() first thing in its own destructor, so no
// thread reaches its overrides once its destruction has begun.
class AsyncEngine {
public:
    static constexpr std::size_t maxSendQueueSize = 64;
    static constexpr std::size_t maxCallbackQueueSize = 128;

    // A count of 0 runs one thread: with none, no unit would ever move.
    AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads);
    // Stops and joins threads that are still running without calling any
    // virtual operation: the threads leave without taking further units, then
    // the units still queued are destroyed without completion.
    virtual ~AsyncEngine();

    AsyncEngine(const AsyncEngine&) = delete;
    AsyncEngine& operator=(const AsyncEngine&) = delete;

    // A new idle engine of the same class with the same thread counts.
    virtual std::unique_ptr<AsyncEngine> clone() const = 0;
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    // Sends the unit's command on the calling sender thread and stores the
    // outcome (status, data to deliver, elapsed microseconds) in the unit,
    // leaving the unit in place.
    virtual void sendCommand(int32_t slot, std::unique_ptr<AsyncEngineCommand>& unit) = 0;

    // Queues the unit, starting the threads first when needed. The unit is
    // moved from only once it is queued: if a thread cannot be started the
    // exception leaves with the caller still holding it.
    void add(std::unique_ptr<AsyncEngineCommand>&& unit);
    // Lets the senders drain the send queue, then the callbacks drain theirs,
    // joins every thread and calls onStop. Called on one of the engine's own
    // threads it fails with the thread library's deadlock error.
    bool stopThreads();

    void setSenderThreadCount(uint32_t count);
    void setCallbackThreadCount(uint32_t count);
    uint32_t getSenderThreadCount() const;
    uint32_t getCallbackThreadCount() const;

    void ioSender(int32_t slot);
    void ioCallback(int32_t slot);

private:
    struct Machinery;

    void abandonThreads();

    uint32_t senderThreadCount;
    uint32_t callbackThreadCount;
    std::atomic<bool> sendersRunning{false};
    std::atomic<bool> callbacksRunning{false};
    std::atomic<bool> stopped{false};
    // Set only by the destructor: threads leave without touching more units.
    std::atomic<bool> abandoned{false};
    std::unique_ptr<Machinery> machinery;
};

}  // namespace core
}  // namespace morv
