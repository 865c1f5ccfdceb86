/*
 * Runs commands through two stages of threads: senders take units from a bounded queue and pass
 * them to sendCommand, then callback threads call complete on them. The threads start with the
 * first add, which blocks while the send queue is full. stopThreads works off both queues before
 * it returns, whereas abandonThreads, used on destruction, leaves waiting units undone. Each queue
 * has its own mutex, and neither is held during sendCommand or complete.
 */
#include "morv/core/AsyncEngine.h"

#include <deque>
#include <string>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "morv/core/GlobalLogging.h"

namespace morv {
namespace core {

namespace {

// With no thread in a stage its queue would never empty, so 0 is raised to 1.
uint32_t atLeastOne(uint32_t count) { return count == 0 ? 1 : count; }

}  // namespace

// Each queue owns its units, and a unit moves from queue to thread to queue, so one holder at a
// time may touch it.
struct AsyncEngine::Machinery {
    std::vector<std::unique_ptr<boost::thread>> senderThreads;
    std::vector<std::unique_ptr<boost::thread>> callbackThreads;
    std::deque<std::unique_ptr<AsyncEngineCommand>> sendQueue;
    std::deque<std::unique_ptr<AsyncEngineCommand>> callbackQueue;
    boost::mutex sendMutex;
    boost::condition_variable sendNotEmpty;
    boost::condition_variable sendNotFull;
    boost::mutex callbackMutex;
    boost::condition_variable callbackNotFull;
    boost::condition_variable callbackNotEmpty;
};

AsyncEngine::AsyncEngine(uint32_t senderThreads, uint32_t callbackThreads)
    : senderThreadCount(atLeastOne(senderThreads)),
      callbackThreadCount(atLeastOne(callbackThreads)),
      machinery(new Machinery) {}

AsyncEngine::~AsyncEngine() { abandonThreads(); }

void AsyncEngine::abandonThreads() {
    Machinery& m = *machinery;
    if (m.senderThreads.empty() && m.callbackThreads.empty()) {
        return;
    }
    // Set before the wake-ups, so that woken threads leave at once instead of working off their
    // queues.
    abandoned = true;
    {
        // Changing the flag under the mutex keeps a thread from testing it, missing the
        // notification and then going to sleep.
        boost::lock_guard<boost::mutex> lock(m.sendMutex);
        sendersRunning = false;
    }
    {
        boost::lock_guard<boost::mutex> lock(m.callbackMutex);
        callbacksRunning = false;
    }
    m.sendNotEmpty.notify_all();
    m.sendNotFull.notify_all();
    m.callbackNotEmpty.notify_all();
    m.callbackNotFull.notify_all();
    auto joinAll = [](std::vector<std::unique_ptr<boost::thread>>& threads) {
        for (auto& thread : threads) {
            // A thread cannot join itself, so when this runs on one of the engine's own threads
            // that one is detached.
            if (thread->get_id() == boost::this_thread::get_id()) {
                thread->detach();
            } else if (thread->joinable()) {
                thread->join();
            }
        }
        threads.clear();
    };
    joinAll(m.senderThreads);
    joinAll(m.callbackThreads);
}

void AsyncEngine::add(std::unique_ptr<AsyncEngineCommand>&& unit) {
    Machinery& m = *machinery;
    if (!sendersRunning && !stopped) {
        MORV_LOG(debug) << "Sender and callback threads not created. Doing so now.";
        sendersRunning = true;
        callbacksRunning = true;
        // Called before any thread exists, so its work is finished when the first sendCommand
        // runs.
        onStart();
        for (uint32_t slot = 0; slot < senderThreadCount; ++slot) {
            m.senderThreads.emplace_back(new boost::thread(&AsyncEngine::ioSender, this,
                                                           static_cast<int32_t>(slot)));
        }
        for (uint32_t slot = 0; slot < callbackThreadCount; ++slot) {
            m.callbackThreads.emplace_back(new boost::thread(&AsyncEngine::ioCallback, this,
                                                             static_cast<int32_t>(slot)));
        }
    }
    {
        boost::unique_lock<boost::mutex> lock(m.sendMutex);
        // Tested in a loop because a wait can end without cause, or another caller may take the
        // free place first.
        while (m.sendQueue.size() >= maxSendQueueSize) {
            m.sendNotFull.wait(lock);
        }
        m.sendQueue.push_back(std::move(unit));
    }
    m.sendNotEmpty.notify_one();
}

void AsyncEngine::ioSender(int32_t slot) {
    MORV_LOG(debug) << "I am an IO sender thread and I have started";
    Machinery& m = *machinery;
    boost::unique_lock<boost::mutex> lock(m.sendMutex);
    for (;;) {
        if (abandoned) {
            break;
        }
        // Units still queued are sent even after the stop request, so that a
        // stop never loses work that was handed over.
        if (!m.sendQueue.empty()) {
            std::unique_ptr<AsyncEngineCommand> unit = std::move(m.sendQueue.front());
            m.sendQueue.pop_front();
            // Released during the send so that other senders and add can use the queue meanwhile.
            lock.unlock();
            m.sendNotFull.notify_one();

            sendCommand(slot, unit);

            {
                boost::unique_lock<boost::mutex> callbackLock(m.callbackMutex);
                // Abandoning also ends this wait; otherwise a sender facing a full queue would
                // wait for callback threads that have left, and the join would hang.
                while (m.callbackQueue.size() >= maxCallbackQueueSize && !abandoned) {
                    m.callbackNotFull.wait(callbackLock);
                }
                m.callbackQueue.push_back(std::move(unit));
            }
            m.callbackNotEmpty.notify_one();
            lock.lock();
            continue;
        }
        if (!sendersRunning) {
            break;
        }
        // The wait ends after half a second at the latest, and the flags and the queue are then
        // looked at again.
        m.sendNotEmpty.wait_for(lock, boost::chrono::milliseconds(500));
    }
    lock.unlock();
    m.sendNotEmpty.notify_all();
    MORV_LOG(debug) << "Leaving sender thread: slot " << std::to_string(slot);
}

void AsyncEngine::ioCallback(int32_t slot) {
    MORV_LOG(debug) << "I am an IO callback thread and I have started";
    Machinery& m = *machinery;
    boost::unique_lock<boost::mutex> lock(m.callbackMutex);
    for (;;) {
        if (abandoned) {
            break;
        }
        if (!m.callbackQueue.empty()) {
            std::unique_ptr<AsyncEngineCommand> unit = std::move(m.callbackQueue.front());
            m.callbackQueue.pop_front();
            lock.unlock();
            m.callbackNotFull.notify_one();

            // Runs without the lock, so a slow completion does not hold up senders or other
            // callback threads.
            unit->complete();
            unit.reset();

            lock.lock();
            continue;
        }
        if (!callbacksRunning) {
            break;
        }
        m.callbackNotEmpty.wait(lock);
    }
    lock.unlock();
    m.callbackNotEmpty.notify_all();
    MORV_LOG(debug) << "Leaving callback thread: slot " << std::to_string(slot);
}

bool AsyncEngine::stopThreads() {
    Machinery& m = *machinery;
    // Keeps add from starting new threads until a thread count is set again.
    stopped = true;
    {
        boost::lock_guard<boost::mutex> lock(m.sendMutex);
        sendersRunning = false;
    }
    m.sendNotEmpty.notify_all();
    for (auto& thread : m.senderThreads) {
        thread->join();
    }
    m.senderThreads.clear();

    {
        // Callback threads are told to stop only after the senders have been joined. Told earlier,
        // they could find the queue empty and leave before the last sent unit arrived.
        boost::lock_guard<boost::mutex> lock(m.callbackMutex);
        callbacksRunning = false;
    }
    m.callbackNotEmpty.notify_all();
    for (auto& thread : m.callbackThreads) {
        thread->join();
    }
    m.callbackThreads.clear();

    onStop();
    return true;
}

void AsyncEngine::setSenderThreadCount(uint32_t count) {
    // Queued work is finished under the old count; the new one takes effect when the next add
    // starts the threads again.
    stopThreads();
    stopped = false;
    senderThreadCount = atLeastOne(count);
}

void AsyncEngine::setCallbackThreadCount(uint32_t count) {
    stopThreads();
    stopped = false;
    callbackThreadCount = atLeastOne(count);
}

uint32_t AsyncEngine::getSenderThreadCount() const { return senderThreadCount; }

uint32_t AsyncEngine::getCallbackThreadCount() const { return callbackThreadCount; }

}  // namespace core
}  // namespace morv
