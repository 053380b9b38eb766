#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    // The request's.
    std::string tag;
    // Whether a whole answer arrived, whatever its status; `error` says why not.
    bool transferred = false;
    long status = 0;
    std::string body{};
    // As the answer's header gave it, such as "text/html; charset=utf-8"; "" without one.
    std::string contentType{};
    std::string error{};

    bool succeeded() const { return transferred && status >= 200 && status <= 299; }
};

enum class HttpMethod { Get, Post };

// What a request takes unless it says otherwise: room for a resource pack's largest file.
inline constexpr std::size_t defaultLargestBody = 64 << 20;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    // Sent with a POST, as a form.
    std::string body{};
    std::string tag{};
    // The bytes of the largest answer taken. The transfer of a longer one stops as soon as that shows, and fails.
    std::size_t largestBody = defaultLargestBody;
    // Called once, on the main thread, during a later frame. Whatever it points at must still be there then.
    std::function<void(const HttpResponse&)> onResponse{};
    // Called once on another thread with the whole answer, before onResponse gets it: for work that would hold up
    // the frames, such as laying out a page. Digests run one at a time. Until its own returns, the request counts as
    // in flight. The stop is asked for once the request is cancelled or its client goes, and a digest should then
    // end soon; one whose stop was asked for before it began is not called. It may be destroyed on another thread,
    // maybe after the client has gone, so it may hold nothing that belongs to the main thread. When no thread can be
    // made for it, the request fails instead.
    std::function<void(const HttpResponse&, std::stop_token stop)> digest{};
};

struct HttpExchange {
    HttpRequest request;
    HttpResponse response;
};

class HttpWorker;

// Performs requests side by side off the main thread: HTTP and HTTPS only, certificates verified, time and size
// bounded. Destroying it abandons what is in flight without waiting, and tells the digests to stop.
class HttpClient {
public:
    // Names a request that was sent.
    using RequestId = std::uint64_t;

    // Requests to hosts under ".example" go to `placeholderOrigin` instead; without one they fail at once.
    explicit HttpClient(std::string placeholderOrigin);
    ~HttpClient();

    RequestId send(HttpRequest request);
    // Its onResponse is never called, not even by the delivery that is calling another's. Its transfer ends at once,
    // which frees its connection for the next request to that host, and its digest is told to stop. A request that
    // has been answered, or is unknown, is left alone.
    void cancel(RequestId request);
    // Hands the answers that have arrived to their callbacks.
    void deliverResponses();
    // Returns once nothing is in flight, or after that long.
    void waitUntilIdle(float seconds);

private:
    std::string placeholderOrigin;
    RequestId lastRequest = 0;
    // Failed before they were sent.
    std::vector<std::pair<RequestId, HttpExchange>> unsent;
    // The answers that deliverResponses has taken and not yet handed over, where a callback may still cancel them.
    std::deque<std::pair<RequestId, HttpExchange>> delivering;
    std::unique_ptr<HttpWorker> worker;
};

HttpClient& http();

} // namespace engine
