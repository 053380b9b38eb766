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
    explicit Workers(unsigned count) {
        for (; count > 0; --count)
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

// Never destroyed: their threads may still be waiting for work while the process ends.
void runInBackground(std::function<void()> job) {
    static Workers* const workers = new Workers(std::clamp(std::thread::hardware_concurrency(), 2U, mostWorkers));
    workers->add(std::move(job));
}

void runInTurn(std::function<void()> job) {
    static Workers* const worker = new Workers(1);
    worker->add(std::move(job));
}

} // namespace engine
