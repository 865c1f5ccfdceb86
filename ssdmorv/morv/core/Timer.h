#pragma once

namespace morv {
namespace core {

// Measures elapsed wall-clock time. It reads the realtime clock, so a clock
// change between start and a read shows up in the result (which can then be
// negative).
class Timer {
public:
    // Remembers the duration and the moment it runs out (now + duration).
    void start(double durationSeconds);

    double elapsedSeconds() const;
    double elapsedMicroseconds() const;

private:
    double duration = 0.0;
    double deadline = 0.0;
};

}  // namespace core
}  // namespace morv
