/*
 * Checks that a Timer reports the time since start in seconds and in microseconds, and that a
 * positive, zero or negative duration passed to start changes neither.
 */
#include "morv/core/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(Timer, MeasuresTimeSinceStartWhateverTheDuration) {
    for (double duration : {0.0, 2.5, -7.0}) {
        morv::core::Timer timer;
        timer.start(duration);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        double seconds = timer.elapsedSeconds();
        double microseconds = timer.elapsedMicroseconds();
        EXPECT_GE(seconds, 0.045) << duration;
        EXPECT_LT(seconds, 1.0) << duration;
        // Microseconds are read after seconds, so they cannot be the smaller value; swapping the
        // two reads would break this.
        EXPECT_GE(microseconds, seconds * 1e6) << duration;
        EXPECT_LT(microseconds, 1e6) << duration;
    }
}

}  // namespace
