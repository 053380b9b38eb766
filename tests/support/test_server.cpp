/*
 * Answers HTTP requests from the site, unless a test has scripted something else for the start of
 * their path. Requests pass through State::serve, where admit records them, keeps them waiting if
 * told to, and picks the script that serve carries out. The test and the listener share the lists
 * and maps in State under one mutex, and one condition variable announces new requests, new
 * scripts and the end. The ask functions go straight to the site's data instead.
 */
#include "support/test_server.h"

#include "server/listener.h"
#include "server/site.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>

namespace {

struct Script {
    enum class Kind { Normal, Answer, CutOff, Silent };
    Kind kind = Kind::Normal;
    std::string body{};
    int status = 200;
};

// Promises a body and sends none of it.
void breakOff(httplib::Response& response) {
    // A provider that returns false ends the transfer, here before the first of the 100 bytes.
    response.set_content_provider(100, "text/plain",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

std::string contentMember(const std::string& answer, const char* name) {
    rapidjson::Document document;
    document.Parse(answer);
    return document["content"][name].GetString();
}

} // namespace

struct TestServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        // A copy, taken under a lock that admit has given up by now, so making the answer blocks
        // neither other requests nor the test.
        const Script script = admit(request);
        switch (script.kind) {
        case Script::Kind::Normal: return site.serve(request, response);
        case Script::Kind::Answer:
            response.status = script.status;
            return response.set_content(script.body, "application/octet-stream");
        case Script::Kind::CutOff:
        case Script::Kind::Silent: return breakOff(response);
        }
    }

    // Records the request, and holds it for as long as its script says so.
    Script admit(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before any wait, so that waitForRequests also sees a request that is kept
        // waiting.
        requests.push_back({request.method, request.target, request.body, server::fieldsOf(request)});
        changed.notify_all();
        const auto held = std::ranges::find_if(
            heldCounts, [&](const auto& count) { return request.path.starts_with(count.first) && count.second > 0; });
        if (held != heldCounts.end()) {
            // Counted down at once, so that each held request uses up one. New scripts wake the
            // wait below, but only the server's end finishes it.
            --held->second;
            changed.wait(lock, [&] { return ending; });
            return {Script::Kind::Silent};
        }
        changed.wait(lock, [&] { return ending || scriptFor(request.path).kind != Script::Kind::Silent; });
        return scriptFor(request.path);
    }

    // Of the starts that fit, the longest is the last in the map.
    Script scriptFor(const std::string& path) const {
        // Stays Normal if no start fits. A start sorts before the longer ones that begin with it:
        // for "/pack/a", "/pack/" comes after "/" and replaces it.
        Script found;
        for (const auto& [start, script] : scripts) {
            if (path.starts_with(start)) found = script;
        }
        return found;
    }

    void setScript(const std::string& path, Script script) {
        const std::lock_guard lock(mutex);
        scripts[path] = std::move(script);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    std::map<std::string, Script> scripts;
    std::map<std::string, int> heldCounts;
    bool ending = false;

    server::Site site{":memory:", server::defaultFilesFolder()};
    // Last, so that it is made once all that serve uses is there, and goes before any of it.
    server::Listener listener{0, [this](const auto& request, auto& response) { serve(request, response); }};
};

TestServer::TestServer() : state(std::make_unique<State>()) {}

TestServer::~TestServer() {
    // Given up at the end of this body, before the state is destroyed, so that waiting requests
    // can wake and be broken off.
    const std::lock_guard lock(state->mutex);
    state->ending = true;
    state->changed.notify_all();
}

std::string TestServer::origin() const {
    return state->listener.origin();
}

std::vector<TestServer::Request> TestServer::requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    std::vector<Request> found = state->requests;
    // Matched against the target, query included, while scripts are matched against the path
    // alone.
    std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(path); });
    return found;
}

void TestServer::answer(const std::string& path, const std::string& body, int status) {
    state->setScript(path, {Script::Kind::Answer, body, status});
}

void TestServer::cutOff(const std::string& path) {
    state->setScript(path, {Script::Kind::CutOff});
}

void TestServer::staySilent(const std::string& path) {
    state->setScript(path, {Script::Kind::Silent});
}

void TestServer::answerNormally(const std::string& path) {
    state->setScript(path, {Script::Kind::Normal});
}

void TestServer::holdNext(const std::string& path, int count) {
    const std::lock_guard lock(state->mutex);
    state->heldCounts[path] = count;
}

bool TestServer::waitForRequests(const std::string& path, std::size_t count) const {
    const auto arrived = [&] {
        return std::ranges::count_if(state->requests, [&](const Request& request) {
                   return request.target.starts_with(path);
               }) >= static_cast<std::ptrdiff_t>(count);
    };
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::minutes(1), arrived);
}

std::string TestServer::ask(const std::string& deviceNumber, const std::string& kind, const Fields& fields) {
    server::DataService& data = state->site.data;
    Fields form = fields;
    // Fills in only what the caller left out, since insert keeps existing fields. The key is then
    // made from the values that stand.
    form.insert({{"userid", data.packagedUserId()}, {"device_no", deviceNumber}, {"lan", "en"}, {"project", "rk117"}});
    form.emplace("key", server::requestKey(form["userid"], form["device_no"], form["lan"], form["project"]));
    return data.answer(kind, form).value();
}

std::string TestServer::inviteCodeOf(const std::string& deviceNumber) {
    return contentMember(ask(deviceNumber, "GetInvitation"), "share_code");
}

std::string TestServer::transferCodeOf(const std::string& deviceNumber) {
    return contentMember(ask(deviceNumber, "TransferCode"), "code");
}
