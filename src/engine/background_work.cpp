#include "engine/background_work.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr unsigned mostWorkers = 8;

class Workers {
public:
    Workers() {
        for (unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, mostWorkers); count > 0; --count)
            std::thread([this] { work(); }).detach();
    }

    void add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        ready.notify_one();
    }

private:
    [[noreturn]] void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                ready.wait(lock, [this] { return !jobs.empty(); });
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
};

} // namespace

void runInBackground(std::function<void()> job) {
    // Never destroyed: its threads may still be waiting for work while the process ends.
    static Workers* const workers = new Workers;
    workers->add(std::move(job));
}

} // namespace engine
