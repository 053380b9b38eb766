/*
 * Turns an allowance of time into a deadline on the calling thread's CPU clock, so `spent` must be
 * asked on the thread that constructed the object.
 */
#include "engine/html/cost/paint_time.h"

#include <ctime>
#include <limits>

namespace engine {
namespace {

std::int64_t threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

} // namespace

PaintTime::PaintTime(std::chrono::nanoseconds most) {
    const std::int64_t now = threadNanoseconds();
    // Compares by subtracting, since adding a huge allowance to `now` would overflow.
    end = most.count() >= std::numeric_limits<std::int64_t>::max() - now ? std::numeric_limits<std::int64_t>::max()
                                                                         : now + most.count();
}

bool PaintTime::spent() {
    // The first call reads the clock, the next three only count down, and the fifth reads again;
    // `over` stays set.
    if (over || untilReading-- > 0) return over;
    untilReading = strokesBetweenReadings - 1;
    over = threadNanoseconds() >= end;
    return over;
}

} // namespace engine
