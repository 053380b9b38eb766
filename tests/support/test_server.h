#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// The real local server, in this process, on a free loopback port and with an empty database:
// `launch({.server = server.origin()})`. It records what it is asked, and a test can script what it answers.
// Requests are named by the start of their path: "/SetEmail", "/more/", "/privacy/", "/pack/project.manifest".
class TestServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        // The path and query, and the body, as they were sent.
        std::string target;
        std::string body;
        // The decoded pairs of both.
        Fields fields;
    };

    TestServer();
    ~TestServer();

    std::string origin() const;
    // In the order of their arrival. Call settle() first.
    std::vector<Request> requests(const std::string& path = "/") const;

    // Each of these holds from now on, until another is given for the same path.
    void answer(const std::string& path, const std::string& body, int status = 200);
    // Breaks the answer off, so that the transfer fails at once. This is the quick way to a poll's time-out.
    void cutOff(const std::string& path);
    // Keeps requests waiting. They stay in flight, so settle() would wait its whole five seconds: use frames().
    void staySilent(const std::string& path);
    // Also answers the requests that were kept waiting.
    void answerNormally(const std::string& path);
    // Keeps the next `count` requests waiting for as long as the server is there, whatever it is told after; those
    // after them are answered as the scripts say.
    void holdNext(const std::string& path, int count);
    // Returns once that many requests have arrived since it began, or after a minute; whether they have.
    bool waitForRequests(const std::string& path, std::size_t count) const;

    // Sends a correctly signed request as the player with that device number, and returns the answer's body. It is
    // neither recorded nor scripted: ask("friend", "InvitationRecord", {{"invitation_code", code}}).
    std::string ask(const std::string& deviceNumber, const std::string& kind, const Fields& fields = {});
    std::string inviteCodeOf(const std::string& deviceNumber);
    std::string transferCodeOf(const std::string& deviceNumber);

private:
    struct State;
    std::unique_ptr<State> state;
};
