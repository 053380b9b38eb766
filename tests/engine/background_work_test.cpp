/*
 * Checks that jobs given to runInTurn run in order without overlapping, and that a job stuck in a
 * wait does not hold back the next one for good.
 */
#include "engine/background_work.h"
#include "support/promises.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using namespace engine;

namespace {

TEST(BackgroundWork, JobsInTurnRunOneAtATimeAndOneThatHangsHoldsUpTheNextOnlyForAWhile) {
    struct Record {
        std::atomic<int> running = 0;
        std::mutex mutex;
        std::vector<int> order;
    };
    const auto record = std::make_shared<Record>();
    const Promise allDone = makePromise();
    for (int job = 1; job <= 3; ++job) {
        runInTurn([record, allDone, job] {
            const int together = ++record->running;
            {
                const std::lock_guard lock(record->mutex);
                // The counter gives 1 to a job that runs alone, so an overlap leaves a negative
                // number: job 2 beside job 1 would be recorded as -2.
                record->order.push_back(together == 1 ? job : -job);
            }
            --record->running;
            if (job == 3) allDone->set_value();
        });
    }
    ASSERT_TRUE(isKept(allDone));
    const std::lock_guard lock(record->mutex);
    EXPECT_EQ(record->order, (std::vector<int>{1, 2, 3}));

    const Promise released = makePromise(), nextRan = makePromise();
    runInTurn([release = released->get_future().share()] { release.wait(); });
    runInTurn([nextRan] { nextRan->set_value(); });
    EXPECT_TRUE(isKept(nextRan));
    // Until this is set the first job waits on, and the join below could not end.
    released->set_value();
    // As before the process ends: the thread that was left to the job that hung is joined.
    waitForJobsInTurn();
}

} // namespace
