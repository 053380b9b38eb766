#include "server/listener.h"

#include <iostream>

namespace server {

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t longestBody = 64 * 1024;
constexpr int idleSeconds = 2;

// The library's own options would let a second server share a port that is taken.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void reportFailure(const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    response.status = 500;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << "corvane-server: " << error.what() << '\n';
    }
}

} // namespace

Listener::Listener(int wantedPort, const httplib::Server::Handler& handler) : port(wantedPort) {
    http.Get(".*", handler).Post(".*", handler).set_exception_handler(reportFailure);
    http.set_socket_options(reuseAddressOnly).set_tcp_nodelay(true).set_payload_max_length(longestBody);
    // An idle connection would hold up the end.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(idleSeconds);

    if (wantedPort == 0) port = http.bind_to_any_port(loopback);
    if (wantedPort == 0 ? port < 0 : !http.bind_to_port(loopback, port)) {
        throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    }
    thread = std::thread([this] { http.listen_after_bind(); });
    // Until then a stop would go unnoticed.
    while (!http.is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    http.stop();
    thread.join();
}

std::string Listener::origin() const {
    return std::string("http://") + loopback + ":" + std::to_string(port);
}

} // namespace server
