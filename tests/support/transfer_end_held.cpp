#include "support/transfer_end_held.h"

#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <dlfcn.h>
#include <mutex>

namespace {

struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    // A transfer's end is waited for.
    bool armed = false;
    bool held = false;
};

// Never destroyed: the transfer thread of a client that a test left may still step after the tests have ended.
Hold& hold() {
    static Hold* const hold = new Hold;
    return *hold;
}

// The transfer library's own function of that name, which those below stand in front of.
template <typename Function>
Function* library(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void release(Hold& hold) {
    hold.armed = false;
    hold.held = false;
    hold.changed.notify_all();
}

} // namespace

TransferEndHeld::TransferEndHeld() {
    const std::lock_guard lock(hold().mutex);
    hold().armed = true;
}

TransferEndHeld::~TransferEndHeld() {
    const std::lock_guard lock(hold().mutex);
    release(hold());
}

bool TransferEndHeld::waitUntilHeld() const {
    std::unique_lock lock(hold().mutex);
    return hold().changed.wait_for(lock, std::chrono::minutes(1), [] { return hold().held; });
}

extern "C" CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    static auto* const perform = library<CURLMcode(CURLM*, int*)>("curl_multi_perform");
    const CURLMcode result = perform(multi, running);
    Hold& state = hold();
    std::unique_lock lock(state.mutex);
    if (state.armed && *running == 0) {
        state.armed = false;
        state.held = true;
        state.changed.notify_all();
        state.changed.wait(lock, [&] { return !state.held; });
    }
    return result;
}

extern "C" CURLMcode curl_multi_wakeup(CURLM* multi) {
    static auto* const wakeup = library<CURLMcode(CURLM*)>("curl_multi_wakeup");
    {
        const std::lock_guard lock(hold().mutex);
        if (hold().held) release(hold());
    }
    return wakeup(multi);
}
