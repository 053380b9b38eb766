#pragma once

#include "engine/http.h"

#include <condition_variable>
#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

// The thread on which all transfers run side by side. It never calls or destroys a request's callback.
class HttpWorker {
public:
    HttpWorker();
    // Abandons what is in flight.
    ~HttpWorker();

    void start(HttpRequest request);
    std::vector<HttpExchange> takeEnded();
    void waitUntilIdle(float seconds);

private:
    struct Transfer {
        HttpExchange exchange;
        CURL* handle = nullptr;
    };

    void run();
    bool startWaitingTransfers();
    void collectEndedTransfers();

    CURLM* multi = nullptr;
    // Guards all below.
    std::mutex mutex;
    std::condition_variable transferEnded;
    std::list<Transfer> waiting;
    std::list<Transfer> running;
    std::list<Transfer> ended;
    bool stopping = false;
    std::thread thread;
};

} // namespace engine
