#include "engine/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

using namespace engine;

namespace {

TEST(BackgroundWork, JobsInTurnRunOneAtATimeAndOneThatHangsHoldsUpTheNextOnlyForAWhile) {
    std::atomic<int> running = 0;
    std::mutex mutex;
    std::vector<int> order;
    std::promise<void> allDone;
    for (int job = 1; job <= 3; ++job) {
        runInTurn([&, job] {
            const int together = ++running;
            {
                const std::lock_guard lock(mutex);
                order.push_back(together == 1 ? job : -job);
            }
            --running;
            if (job == 3) allDone.set_value();
        });
    }
    ASSERT_EQ(allDone.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    std::promise<void> released, nextRan;
    runInTurn([release = released.get_future().share()] { release.wait(); });
    runInTurn([&] { nextRan.set_value(); });
    EXPECT_EQ(nextRan.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    released.set_value();
}

} // namespace
