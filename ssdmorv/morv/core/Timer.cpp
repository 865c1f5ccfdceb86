/*
 * Measures elapsed wall-clock seconds from a stored duration and deadline, which start has to set
 * first.
 */
#include "morv/core/Timer.h"

#include <ctime>

namespace morv {
namespace core {

namespace {

double wallClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void Timer::start(double durationSeconds) {
    duration = durationSeconds;
    deadline = wallClockSeconds() + durationSeconds;
}

// Started at 100 for 5, the deadline is 105; at 102 this gives 102 + 5 - 105 = 2.
double Timer::elapsedSeconds() const { return wallClockSeconds() + duration - deadline; }

double Timer::elapsedMicroseconds() const { return elapsedSeconds() * 1000000.0; }

}  // namespace core
}  // namespace morv
