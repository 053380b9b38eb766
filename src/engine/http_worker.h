#pragma once

#include "engine/http.h"

#include <condition_variable>
#include <curl/curl.h>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// The thread on which all transfers run side by side, and hands answers to be digested to other threads. It never
// calls or destroys a request's onResponse.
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

    // What a digest shares with the worker, which may go first.
    struct Digest {
        HttpResponse response;
        std::function<void(const HttpResponse&)> digest;
        // Guarded by the board's mutex.
        bool done = false;
    };
    struct DigestBoard {
        std::mutex mutex;
        std::condition_variable digestEnded;
        int running = 0;
    };
    struct Digesting {
        HttpRequest request;
        std::shared_ptr<Digest> job;
    };

    void run();
    bool startWaitingTransfers();
    void collectEndedTransfers();
    void startDigest(HttpExchange exchange);

    CURLM* multi = nullptr;
    // Guards all below.
    std::mutex mutex;
    std::condition_variable transferEnded;
    std::list<Transfer> waiting;
    std::list<Transfer> running;
    std::list<Transfer> ended;
    std::list<Digesting> digesting;
    bool stopping = false;
    const std::shared_ptr<DigestBoard> digests = std::make_shared<DigestBoard>();
    std::thread thread;
};

} // namespace engine
