#include "engine/html/cost/stop.h"

#include <gtest/gtest.h>

#include <time.h>

#include <memory>
#include <new>
#include <vector>

using namespace engine;

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

constexpr std::size_t megabyte = 1 << 20;

// Memory is counted wherever it is allocated, a megabyte at a time as a library might, and the allocation that passes
// what a page may hold fails; once the work gives back what it held it may allocate again, and work that is not a
// page's is not bounded.
TEST(ChargedWork, AnAllocationBeyondWhatAPageMayHoldFailsAndSaysWhy) {
    const LayoutStop stop({});
    {
        const LayoutStop::Charged charged(stop);
        std::vector<std::unique_ptr<char[]>> held;
        held.reserve(1024);
        EXPECT_THROW(for (;;) held.emplace_back(new char[megabyte]), std::bad_alloc);
        EXPECT_EQ(LayoutStop::refusalOfCharged(), LayoutStop::tooLarge);
        // Far more than the layout of any ordinary page holds, and far less than the app may take.
        EXPECT_GT(held.size(), 100U);
        EXPECT_LT(held.size(), 300U);
        EXPECT_EQ(std::unique_ptr<char[]>(new (std::nothrow) char[megabyte]), nullptr);
        held.clear();
        EXPECT_NO_THROW(held.emplace_back(new char[megabyte]));
    }
    EXPECT_NO_THROW(std::unique_ptr<char[]>(new char[300 * megabyte]));
}

// Work between two checks that no step counts, as when a library spends long on a page without a word to the view, is
// refused at a check once the thread's own clock has passed what a page may take.
TEST(ChargedWork, WorkThatNoStepCountsIsRefusedByTheThreadsClock) {
    const LayoutStop stop({});
    const LayoutStop::Charged charged(stop);
    const double started = threadSeconds();
    std::string why;
    volatile unsigned sink = 0;
    try {
        // Far longer than any budget, so that a clock that is never read fails the test instead of holding it up.
        while (threadSeconds() - started < 120) {
            for (unsigned turn = 0; turn < 100'000; ++turn)
                sink = sink + turn;
            stop.check(0);
        }
    } catch (const PageRefused& refused) {
        why = refused.why;
    }
    EXPECT_EQ(why, LayoutStop::tooLong);
}

} // namespace
