/*
 * Parses the options, opens the site on its database and files, and serves it on loopback until a
 * termination signal comes. The site is built before the listener and outlives it, so no request
 * can reach a site that is half made or gone. Exceptions from either go to stderr, with exit
 * status 1.
 */
#include "server/listener.h"
#include "server/site.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

void serveUntilSignalled(server::Site& site, int port) {
    // Blocked before any thread starts, so that they all inherit it and the signals wait for sigwait.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::Listener listener(port, [&](const auto& request, auto& response) { site.serve(request, response); });
    // endl also flushes, so a program that reads this through a pipe gets the origin at once.
    std::cout << listener.origin() << std::endl;
    int received = 0;
    // Once a signal is taken, the listener's destructor stops the server and joins its thread
    // while the site still exists.
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string database;
    std::string files = server::defaultFilesFolder();

    CLI::App options("Stands in for the app's servers, on loopback. Its first line of output is its origin.");
    options.add_option("--port", port, "The port; 0 picks a free one")->check(CLI::Range(0, 65535));
    options.add_option("--db", database, "The SQLite file with the players, made if absent")->required();
    options.add_option("--files", files, "What to serve; server-files/ beside the program unless given");
    CLI11_PARSE(options, argc, argv);

    try {
        server::Site site(database, files);
        serveUntilSignalled(site, port);
    } catch (const std::exception& error) {
        std::cerr << "corvane-server: " << error.what() << '\n';
        return 1;
    }
}
