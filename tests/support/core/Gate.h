#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace morv {
namespace test {

// A latch that test code holds closed while it inspects a blocked state. Every
// wait is bounded, so a fault fails a test instead of hanging it.
class Gate {
public:
    explicit Gate(bool open = true);

    void open();
    void close();
    bool isOpen() const;
    // Waits until the gate is open; false when the limit ran out first.
    bool wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool opened;
};

// Opens the gate when the scope ends, whatever happened in it.
class GateOpener {
public:
    explicit GateOpener(Gate& gate) : gate(gate) {}
    ~GateOpener() { gate.open(); }
    GateOpener(const GateOpener&) = delete;
    GateOpener& operator=(const GateOpener&) = delete;

private:
    Gate& gate;
};

// Runs a function on its own thread and joins it when the scope ends.
class Background {
public:
    template <typename Function>
    explicit Background(Function function) : thread(function) {}
    ~Background() {
        if (thread.joinable()) {
            thread.join();
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

private:
    std::thread thread;
};

// Polls a condition until it holds or the limit runs out.
template <typename Predicate>
bool eventually(Predicate predicate,
                std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
}  // namespace morv
