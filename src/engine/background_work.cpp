#include "engine/background_work.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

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

struct JobInTurn {
    std::function<void()> run;
    std::function<void()> refused;
};

// One job at a time. A job that runs past the patience is left to itself, and a new thread takes the next, up to a few
// threads in all.
class Turns {
public:
    void add(JobInTurn job) {
        std::function<void()> refusal;
        std::list<std::thread> ended;
        {
            const std::lock_guard lock(mutex);
            ended = std::exchange(left, {});
            jobs.push_back(std::move(job));
            // Without the watch, jobs still run in turn, but one that hangs holds up the rest.
            if (!watching) watching = startWatch();
            if (workers.empty() && !startWorker()) {
                refusal = std::move(jobs.back().refused);
                jobs.pop_back();
            }
            changed.notify_all();
        }
        join(ended);
        if (refusal) refusal();
    }

    void waitUntilDone() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return jobs.empty() && running == 0; });
        std::list<std::thread> ended = std::exchange(left, {});
        lock.unlock();
        join(ended);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Place = std::list<std::thread>::iterator;

    static void join(std::list<std::thread>& threads) {
        for (std::thread& thread : threads)
            thread.join();
    }

    // Called with the mutex held. False when no thread could be made.
    bool startWatch() {
        try {
            std::thread([this] { watch(); }).detach();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    // Called with the mutex held, which the new thread waits for before it looks at its place.
    bool startWorker() {
        const Place place = workers.emplace(workers.end());
        try {
            *place = std::thread([this, place] { work(place); });
            return true;
        } catch (const std::system_error&) {
            workers.erase(place);
            return false;
        }
    }

    void work(Place place) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !jobs.empty() && !busy; });
            std::function<void()> job = std::move(jobs.front().run);
            jobs.pop_front();
            busy = true;
            busySince = Clock::now();
            const unsigned mine = ++turn;
            ++running;
            // The watch starts counting.
            changed.notify_all();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            --running;
            changed.notify_all();
            // Another thread took over while this one was held up, and stays.
            if (turn != mine) {
                left.splice(left.end(), workers, place);
                return;
            }
            busy = false;
        }
    }

    [[noreturn]] void watch() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (!busy || jobs.empty() || workers.size() >= mostThreads) {
                changed.wait(lock);
            } else if (changed.wait_until(lock, busySince + patience) == std::cv_status::timeout && busy &&
                       !jobs.empty() && workers.size() < mostThreads && Clock::now() >= busySince + patience) {
                passOver(lock);
            }
        }
    }

    void passOver(std::unique_lock<std::mutex>& lock) {
        if (startWorker()) {
            busy = false;
            ++turn;
            changed.notify_all();
            return;
        }
        const std::function<void()> refusal = std::move(jobs.front().refused);
        jobs.pop_front();
        lock.unlock();
        if (refusal) refusal();
        lock.lock();
    }

    static constexpr std::chrono::seconds patience{5};
    // A job that is passed over goes on, and each can take as much memory as the layout of a long page.
    static constexpr std::size_t mostThreads = 3;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<JobInTurn> jobs;
    // The threads that run jobs, and those that were passed over and have ended since, to be joined.
    std::list<std::thread> workers;
    std::list<std::thread> left;
    bool watching = false;
    bool busy = false;
    int running = 0;
    Clock::time_point busySince{};
    unsigned turn = 0;
};

// Never destroyed, as the workers below.
Turns& turns() {
    static Turns* const turns = new Turns;
    return *turns;
}

} // namespace

// Never destroyed: their threads may still be waiting for work while the process ends.
void runInBackground(std::function<void()> job) {
    static Workers* const workers = new Workers;
    workers->add(std::move(job));
}

void runInTurn(std::function<void()> job, std::function<void()> refused) {
    turns().add({std::move(job), std::move(refused)});
}

void waitForJobsInTurn() {
    turns().waitUntilDone();
}

} // namespace engine
