// The work on a thread that is charged to a page: the steps that its stop counts, the thread's own clock, and the
// memory that the work holds. The memory is counted where every allocation of the program passes, the replaceable
// allocation functions, so that what the layout library allocates is counted as the view's own code is.

#include "engine/html/cost/stop.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double sanitizedSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr double sanitizedSlowdown = 4;
#else
constexpr double sanitizedSlowdown = 1;
#endif
#else
constexpr double sanitizedSlowdown = 1;
#endif

// Of the thread's clock, from a page's bytes to its layout: several times what the longest ordinary page takes,
// and short enough that a page which the step model misjudges is refused within two seconds of a core. The sanitizers
// make everything slower.
constexpr double mostSeconds = 1.5 * sanitizedSlowdown;
// Far above what the layout of any ordinary page holds, a few tens of megabytes for the longest, and far enough below
// what the app may take that a page refused for it leaves the app well within its memory.
constexpr long long mostBytesHeld = 200LL << 20;
// The thread's clock takes a few hundred nanoseconds to read, so it is read once this much time has passed on the
// wall's, which is quick to read.
constexpr std::int64_t nanosecondsBetweenReadings = 1'000'000;
// One allocation in this many, plus one, looks at the clock.
constexpr unsigned allocationsBetweenLooks = 255;

// What the page whose work this thread is doing has spent of what no step counts. Plain data, so that the
// allocation functions can reach it on any thread, from its start to its end.
struct Spending {
    bool measuring = false;
    // Of memory allocated less memory freed, since the work began: memory that it frees and that was allocated
    // before counts against what it allocates.
    long long held = 0;
    std::int64_t clockAtStart = 0;
    std::int64_t nextReading = 0;
    unsigned allocations = 0;
    bool holding = false;
    // One of the stop's reasons, or empty; it stays until the next page's work on the thread begins.
    std::string_view refusal{};
};

// The stop of the page whose work this thread is doing, if any.
thread_local const LayoutStop* charged = nullptr;
thread_local constinit Spending spending{};

std::int64_t threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::int64_t wallNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether the work has spent more of the thread's clock than it may; the first time, it is refused for it.
bool overTime() {
    if (!spending.refusal.empty()) return true;
    const std::int64_t wall = wallNanoseconds();
    if (wall < spending.nextReading) return false;
    spending.nextReading = wall + nanosecondsBetweenReadings;
    if (static_cast<double>(threadNanoseconds() - spending.clockAtStart) <= mostSeconds * 1e9) return false;
    spending.refusal = LayoutStop::tooLong;
    return true;
}

// Whether the work may allocate that much more. An allocation that would pass the bound fails, and so does one in
// which the work is found to have spent its time or to be asked to stop; the work is refused for it, and the
// allocations that its unwinding makes succeed, as it gives back what it held.
bool mayAllocate(std::size_t size) {
    if (!spending.measuring || spending.holding) return true;
    if (spending.held + static_cast<long long>(size) > mostBytesHeld) {
        spending.refusal = LayoutStop::tooLarge;
        return false;
    }
    if ((++spending.allocations & allocationsBetweenLooks) != 0 || !spending.refusal.empty()) return true;
    // A library that allocates as it goes heeds a stop here, whether or not it passes a check.
    if (charged && charged->asked()) {
        spending.refusal = LayoutStop::stopped;
        return false;
    }
    return !overTime();
}

void* allocated(void* memory) {
    if (memory && spending.measuring) spending.held += static_cast<long long>(malloc_usable_size(memory));
    return memory;
}

void freeing(void* memory) {
    if (memory && spending.measuring) spending.held -= static_cast<long long>(malloc_usable_size(memory));
}

void* allocate(std::size_t size) noexcept {
    if (!mayAllocate(size)) return nullptr;
    return allocated(std::malloc(size == 0 ? 1 : size));
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    if (!mayAllocate(size)) return nullptr;
    void* memory = nullptr;
    const auto bytes = static_cast<std::size_t>(alignment);
    if (posix_memalign(&memory, std::max(bytes, sizeof(void*)), size == 0 ? 1 : size) != 0) return nullptr;
    return allocated(memory);
}

void release(void* memory) noexcept {
    freeing(memory);
    std::free(memory);
}

void* orThrow(void* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}

} // namespace

void LayoutStop::chargeScanned(std::size_t bytes) {
    charge(static_cast<double>(bytes) / bytesPerStep + stepsPerPass);
}

void LayoutStop::charge(double steps) {
    if (charged) charged->check(steps);
}

bool LayoutStop::chargedAsked() {
    return charged && charged->asked();
}

std::string_view LayoutStop::refusalOfCharged() {
    return spending.refusal;
}

void LayoutStop::holdRefusals(bool holding) {
    spending.holding = holding;
}

void LayoutStop::checkSpent() {
    if (spending.measuring && overTime()) throw PageRefused{std::string(spending.refusal)};
}

LayoutStop::Charged::Charged(const LayoutStop& stop) : before(charged) {
    charged = &stop;
    if (before) return;
    const std::int64_t now = threadNanoseconds();
    spending = {.measuring = true, .clockAtStart = now, .nextReading = wallNanoseconds() + nanosecondsBetweenReadings};
}

LayoutStop::Charged::~Charged() {
    charged = before;
    if (!before) spending.measuring = false;
}

} // namespace engine

// The program's allocation functions, each of which counts what it hands out and takes back for the work charged
// on its thread, if any.

void* operator new(std::size_t size) {
    return engine::orThrow(engine::allocate(size));
}

void* operator new[](std::size_t size) {
    return engine::orThrow(engine::allocate(size));
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return engine::allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return engine::allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return engine::orThrow(engine::allocateAligned(size, alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return engine::orThrow(engine::allocateAligned(size, alignment));
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*unused*/) noexcept {
    return engine::allocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*unused*/) noexcept {
    return engine::allocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory) noexcept {
    engine::release(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    engine::release(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*unused*/) noexcept {
    engine::release(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    engine::release(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    engine::release(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*unused*/) noexcept {
    engine::release(memory);
}

void operator delete[](void* memory, std::align_val_t /*alignment*/, const std::nothrow_t& /*unused*/) noexcept {
    engine::release(memory);
}
