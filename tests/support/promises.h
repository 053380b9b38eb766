#pragma once

#include <chrono>
#include <future>
#include <memory>

// A job owns its promises, since it may still be setting a value when the test has seen it and ended.
using Promise = std::shared_ptr<std::promise<void>>;

inline Promise makePromise() {
    return std::make_shared<std::promise<void>>();
}

inline bool isKept(const Promise& promise) {
    return promise->get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}
