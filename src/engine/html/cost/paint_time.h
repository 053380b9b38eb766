#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The time that painting one view of a page may take, measured on the painting thread's own clock, so that what
// a page costs to draw is what it is paid, libraries included, and time that the thread waits for a processor is
// not counted. The painter asks before each stroke that it draws; the clock is read only every few of those, since
// reading it costs about as much as drawing a small stroke.
class PaintTime {
public:
    // A time of nothing is spent before anything is drawn; the longest is never spent.
    explicit PaintTime(std::chrono::nanoseconds most);

    bool spent();

private:
    static constexpr unsigned strokesBetweenReadings = 4;

    std::int64_t end;
    unsigned untilReading = 0;
    bool over = false;
};

} // namespace engine
