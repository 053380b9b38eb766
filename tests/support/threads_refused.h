#pragma once

#include <pthread.h>

// While it lives, no thread can be made in the process, as when the system has none left to give: each would need a
// stack larger than the address space. Only threads made after it are refused.
class ThreadsRefused {
public:
    ThreadsRefused() {
        pthread_getattr_default_np(&saved);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 46);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~ThreadsRefused() {
        pthread_setattr_default_np(&saved);
        pthread_attr_destroy(&saved);
    }
    ThreadsRefused(const ThreadsRefused&) = delete;
    ThreadsRefused& operator=(const ThreadsRefused&) = delete;

private:
    pthread_attr_t saved{};
};
