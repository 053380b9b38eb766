#pragma once

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

// The address sanitizer holds memory of its own, and ends the process instead of failing an allocation, so a test
// of memory that runs short cannot run under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressesSanitized = true;
#elif defined(__has_feature)
constexpr bool addressesSanitized = __has_feature(address_sanitizer);
#else
constexpr bool addressesSanitized = false;
#endif

// While it lives, the process has only that many more bytes of address space than it holds as it is made, as when
// the system has no more memory to give: allocations beyond fail. Any user may lower the limit, and raise it again
// as far as it was.
class MemoryShort {
public:
    explicit MemoryShort(rlim_t bytesLeft) {
        getrlimit(RLIMIT_AS, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = addressSpaceInUse() + bytesLeft;
        lowered.rlim_cur = std::min(lowered.rlim_cur, saved.rlim_cur);
        limited = setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~MemoryShort() { setrlimit(RLIMIT_AS, &saved); }
    MemoryShort(const MemoryShort&) = delete;
    MemoryShort& operator=(const MemoryShort&) = delete;

    bool limited = false;

private:
    static rlim_t addressSpaceInUse() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmSize:")) return std::strtoull(line.c_str() + 7, nullptr, 10) << 10;
        return 0;
    }

    rlimit saved{};
};

// Readies a process whose memory is then made short for a page's layout: each page's fonts start a thread, which then
// needs little stack, and takes memory where the rest of the process does, so that the memory left is what the
// layout may take.
inline void leaveMemoryToLayouts() {
    pthread_attr_t smallStacks;
    pthread_attr_init(&smallStacks);
    pthread_attr_setstacksize(&smallStacks, std::size_t{1} << 20);
    pthread_setattr_default_np(&smallStacks);
    mallopt(M_ARENA_MAX, 1);
}
