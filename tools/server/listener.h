#pragma once

#include <httplib.h>

#include <thread>

namespace server {

// Hands every GET and POST on a loopback port to one handler, on threads of its own, for as long as it lives.
class Listener {
public:
    // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    Listener(int port, const httplib::Server::Handler& handler);
    // Waits for the requests that are being answered.
    ~Listener();

    // "http://127.0.0.1:PORT"
    std::string origin() const;

private:
    httplib::Server http;
    int port;
    std::thread thread;
};

} // namespace server
