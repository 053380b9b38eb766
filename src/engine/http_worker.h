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
// calls a request's onResponse, and destroys one only on the thread that cancels its request.
class HttpWorker {
public:
    using RequestId = HttpClient::RequestId;

    // Throws std::system_error when its thread cannot be made.
    HttpWorker();
    // Abandons what is in flight, and tells the digests to stop.
    ~HttpWorker();

    void start(RequestId id, HttpRequest request);
    void cancel(RequestId id);
    std::vector<std::pair<RequestId, HttpExchange>> takeEnded();
    void waitUntilIdle(float seconds);

private:
    struct Transfer {
        RequestId id;
        HttpExchange exchange;
        CURL* handle = nullptr;
        // Left to the transfer thread to stop.
        bool cancelled = false;
    };

    // What a digest shares with the worker, which may go first.
    struct Digest {
        HttpResponse response;
        std::function<void(const HttpResponse&, std::stop_token)> digest;
        std::stop_source stop{};
        // Guarded by the board's mutex.
        bool done = false;
    };
    struct DigestBoard {
        // Asked for once the worker goes. Each digest takes it up as it begins, so that, whichever way its answer
        // came, one that begins after it is never called, and one that runs then is stopped.
        std::stop_source stop{};
        std::mutex mutex;
        std::condition_variable digestEnded;
        int running = 0;
    };
    struct Digesting {
        RequestId id;
        HttpRequest request;
        std::shared_ptr<Digest> job;
    };

    void run();
    bool startWaitingTransfers();
    void collectEndedTransfers();
    void startDigest(RequestId id, HttpExchange exchange);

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
