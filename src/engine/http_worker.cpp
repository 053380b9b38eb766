#include "engine/http_worker.h"

#include "engine/background_work.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr long connectSeconds = 30;
constexpr long transferSeconds = 60;
constexpr long mostRedirects = 5;
constexpr long mostConnectionsPerHost = 6;
constexpr int longestSleepMilliseconds = 60'000;

// Taking fewer bytes than were offered fails the transfer.
std::size_t appendToBody(char* bytes, std::size_t /*always one*/, std::size_t count, void* target) {
    auto& exchange = *static_cast<HttpExchange*>(target);
    std::string& body = exchange.response.body;
    if (count > exchange.request.largestBody - body.size()) return 0;
    body.append(bytes, count);
    return count;
}

bool isTooLarge(CURLcode result) {
    return result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED;
}

CURL* makeHandle(HttpExchange& exchange) {
    const HttpRequest& request = exchange.request;
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, transferSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Or else quitting would wait for a name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    if (request.url.starts_with("http://127.0.0.1") || request.url.starts_with("http://localhost")) {
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    // An answer that announces its length is refused before any of it is read.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestBody));
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    return handle;
}

} // namespace

HttpWorker::HttpWorker() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, mostConnectionsPerHost);
    try {
        thread = std::thread(&HttpWorker::run, this);
    } catch (const std::system_error&) {
        curl_multi_cleanup(multi);
        throw;
    }
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    digests->stop.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    for (const Transfer& transfer : running) {
        curl_multi_remove_handle(multi, transfer.handle);
        curl_easy_cleanup(transfer.handle);
    }
    curl_multi_cleanup(multi);
}

void HttpWorker::start(RequestId id, HttpRequest request) {
    HttpResponse response{.tag = request.tag};
    const std::lock_guard lock(mutex);
    waiting.push_back({id, {std::move(request), std::move(response)}});
    curl_multi_wakeup(multi);
}

void HttpWorker::cancel(RequestId id) {
    // Destroyed here, once the lock is let go.
    std::list<Transfer> dropped;
    std::function<void(const HttpResponse&)> onResponse;
    const std::lock_guard lock(mutex);
    const auto isIt = [id](const Transfer& transfer) { return transfer.id == id; };
    for (std::list<Transfer>* list : {&waiting, &ended}) {
        if (const auto found = std::ranges::find_if(*list, isIt); found != list->end()) {
            dropped.splice(dropped.end(), *list, found);
        }
    }
    if (const auto found = std::ranges::find_if(running, isIt); found != running.end()) {
        onResponse = std::exchange(found->exchange.request.onResponse, {});
        found->cancelled = true;
        curl_multi_wakeup(multi);
    }
    if (const auto found = std::ranges::find(digesting, id, &Digesting::id); found != digesting.end()) {
        onResponse = std::exchange(found->request.onResponse, {});
        found->job->stop.request_stop();
    }
    transferEnded.notify_all();
}

std::vector<std::pair<HttpWorker::RequestId, HttpExchange>> HttpWorker::takeEnded() {
    const std::lock_guard lock(mutex);
    std::vector<std::pair<RequestId, HttpExchange>> exchanges;
    for (Transfer& transfer : std::exchange(ended, {}))
        exchanges.emplace_back(transfer.id, std::move(transfer.exchange));

    const std::lock_guard board(digests->mutex);
    std::erase_if(digesting, [&](Digesting& answer) {
        if (answer.job->done) {
            exchanges.emplace_back(answer.id, HttpExchange{std::move(answer.request), std::move(answer.job->response)});
        }
        return answer.job->done;
    });
    return exchanges;
}

void HttpWorker::waitUntilIdle(float seconds) {
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    {
        std::unique_lock lock(mutex);
        transferEnded.wait_until(lock, until, [this] { return waiting.empty() && running.empty(); });
    }
    // An answer is counted here before its transfer leaves the running ones.
    std::unique_lock lock(digests->mutex);
    digests->digestEnded.wait_until(lock, until, [this] { return digests->running == 0; });
}

void HttpWorker::run() {
    while (startWaitingTransfers()) {
        int active = 0;
        curl_multi_perform(multi, &active);
        collectEndedTransfers();
        curl_multi_poll(multi, nullptr, 0, longestSleepMilliseconds, nullptr);
    }
}

// Also drops the cancelled transfers. False once the worker is to stop.
bool HttpWorker::startWaitingTransfers() {
    const std::lock_guard lock(mutex);
    if (stopping) return false;
    running.remove_if([this](const Transfer& transfer) {
        if (transfer.cancelled) {
            curl_multi_remove_handle(multi, transfer.handle);
            curl_easy_cleanup(transfer.handle);
        }
        return transfer.cancelled;
    });
    for (Transfer& transfer : waiting) {
        transfer.handle = makeHandle(transfer.exchange);
        curl_multi_add_handle(multi, transfer.handle);
    }
    running.splice(running.end(), waiting);
    return true;
}

void HttpWorker::collectEndedTransfers() {
    const std::lock_guard lock(mutex);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::handle);
        HttpResponse& response = transfer->exchange.response;
        response.transferred = message->data.result == CURLE_OK;
        if (isTooLarge(message->data.result)) {
            response.error =
                "the answer is larger than " + std::to_string(transfer->exchange.request.largestBody) + " bytes";
        } else if (!response.transferred) {
            response.error = curl_easy_strerror(message->data.result);
        }
        curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE, &response.status);
        const char* contentType = nullptr;
        curl_easy_getinfo(transfer->handle, CURLINFO_CONTENT_TYPE, &contentType);
        if (contentType) response.contentType = contentType;
        curl_multi_remove_handle(multi, transfer->handle);
        curl_easy_cleanup(transfer->handle);
        if (transfer->cancelled) {
            running.erase(transfer);
        } else if (transfer->exchange.request.digest) {
            startDigest(transfer->id, std::move(transfer->exchange));
            running.erase(transfer);
        } else {
            ended.splice(ended.end(), running, transfer);
        }
    }
    transferEnded.notify_all();
}

void HttpWorker::startDigest(RequestId id, HttpExchange exchange) {
    auto job = std::make_shared<Digest>(
        Digest{.response = std::move(exchange.response), .digest = std::exchange(exchange.request.digest, {})});
    {
        const std::lock_guard lock(digests->mutex);
        ++digests->running;
    }
    digesting.push_back({id, std::move(exchange.request), job});
    const auto finish = [](Digest& digest, DigestBoard& board) {
        digest.digest = nullptr;
        const std::lock_guard lock(board.mutex);
        digest.done = true;
        --board.running;
        board.digestEnded.notify_all();
    };
    runInTurn(
        [job, board = digests, finish] {
            {
                // The worker may have gone already, or go while the digest runs.
                const std::stop_callback workerGone(board->stop.get_token(),
                                                    [&stop = job->stop] { stop.request_stop(); });
                if (!job->stop.stop_requested()) job->digest(job->response, job->stop.get_token());
            }
            finish(*job, *board);
        },
        [job, board = digests, finish] {
            job->response.transferred = false;
            job->response.error = "no thread could be made to digest the answer";
            finish(*job, *board);
        });
}

} // namespace engine
