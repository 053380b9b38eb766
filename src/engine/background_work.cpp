#include "engine/background_work.h"

#include <algorithm>
#include <chrono>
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

// One job at a time. A job that runs past the patience is left to itself, and a new thread takes the next.
class Turns {
public:
    Turns() {
        std::thread([this] { watch(); }).detach();
    }

    void add(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (threads == 0) startThread();
        changed.notify_all();
    }

private:
    using Clock = std::chrono::steady_clock;

    // Called with the mutex held.
    void startThread() {
        ++threads;
        std::thread([this] { work(); }).detach();
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !jobs.empty() && !busy; });
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            busySince = Clock::now();
            const unsigned mine = ++turn;
            // The watch starts counting.
            changed.notify_all();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            // Another thread took over while this one was held up, and stays.
            if (turn != mine) {
                --threads;
                return;
            }
            busy = false;
            changed.notify_all();
        }
    }

    [[noreturn]] void watch() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (!busy || jobs.empty()) {
                changed.wait(lock);
            } else if (changed.wait_until(lock, busySince + patience) == std::cv_status::timeout && busy &&
                       !jobs.empty() && Clock::now() >= busySince + patience) {
                busy = false;
                ++turn;
                startThread();
                changed.notify_all();
            }
        }
    }

    static constexpr std::chrono::seconds patience{5};

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    int threads = 0;
    bool busy = false;
    Clock::time_point busySince{};
    unsigned turn = 0;
};

} // namespace

// Never destroyed: their threads may still be waiting for work while the process ends.
void runInBackground(std::function<void()> job) {
    static Workers* const workers = new Workers;
    workers->add(std::move(job));
}

void runInTurn(std::function<void()> job) {
    static Turns* const turns = new Turns;
    turns->add(std::move(job));
}

} // namespace engine
