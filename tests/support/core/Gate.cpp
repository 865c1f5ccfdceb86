/*
 * One mutex guards the flag and one condition variable announces its change. A wait tests the flag
 * first, so it returns at once on an open gate and ignores spurious wake-ups.
 */
#include "support/core/Gate.h"

namespace morv {
namespace test {

Gate::Gate(bool open) : opened(open) {}

void Gate::open() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        opened = true;
    }
    changed.notify_all();
}

void Gate::close() {
    std::lock_guard<std::mutex> lock(mutex);
    opened = false;
}

bool Gate::isOpen() const {
    std::lock_guard<std::mutex> lock(mutex);
    return opened;
}

bool Gate::wait(std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, limit, [this] { return opened; });
}

}  // namespace test
}  // namespace morv
