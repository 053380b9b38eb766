#include "engine/http.h"

#include "engine/http_worker.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// The path and query of an address whose host is a placeholder; nothing for any other address.
std::optional<std::string> afterPlaceholderHost(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::size_t start = scheme + 3, end = std::min(url.find_first_of("/?#", start), url.size());
    std::string host = url.substr(start, std::min(end, url.find(':', start)) - start);
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (!host.ends_with(".example")) return std::nullopt;
    return url.substr(end);
}

} // namespace

HttpClient::HttpClient(std::string origin) : placeholderOrigin(std::move(origin)) {
    if (placeholderOrigin.ends_with('/')) placeholderOrigin.pop_back();
}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::send(HttpRequest request) {
    const RequestId id = ++lastRequest;
    const auto fail = [&](std::string why) {
        HttpResponse failure{.tag = request.tag, .error = std::move(why)};
        unsent.push_back({id, {std::move(request), std::move(failure)}});
        return id;
    };
    if (const auto rest = afterPlaceholderHost(request.url)) {
        if (placeholderOrigin.empty()) return fail("no server stands in for a placeholder address");
        request.url = placeholderOrigin + *rest;
    }
    // Started on demand: reading a story needs neither the thread nor the TLS library's set-up.
    try {
        if (!worker) worker = std::make_unique<HttpWorker>();
    } catch (const std::system_error&) {
        return fail("no thread could be made for the transfers");
    }
    worker->start(id, std::move(request));
    return id;
}

void HttpClient::cancel(RequestId request) {
    const auto isIt = [request](const auto& answer) { return answer.first == request; };
    std::erase_if(unsent, isIt);
    std::erase_if(delivering, isIt);
    if (worker) worker->cancel(request);
}

void HttpClient::deliverResponses() {
    std::ranges::move(std::exchange(unsent, {}), std::back_inserter(delivering));
    if (worker) std::ranges::move(worker->takeEnded(), std::back_inserter(delivering));
    // Each leaves the batch before its callback is called, which may cancel those after it, or itself.
    while (!delivering.empty()) {
        const HttpExchange answered = std::move(delivering.front().second);
        delivering.pop_front();
        if (answered.request.onResponse) answered.request.onResponse(answered.response);
    }
}

void HttpClient::waitUntilIdle(float seconds) {
    if (worker) worker->waitUntilIdle(seconds);
}

} // namespace engine
