/*
 * Sends requests from an HttpClient to a TestServer and checks when, how often and with what
 * result they are answered. A request is started by send, waitUntilIdle gives transfers and
 * digests time to end, and deliverResponses then runs the onResponse callbacks on the calling
 * thread. The fetch helper does this for a single request. Tests about digests, cancelling and
 * clients that go away use promises and held or refused threads to fix the order of events, so
 * that they do not depend on lucky timing.
 */
#include "engine/background_work.h"
#include "engine/http.h"
#include "support/promises.h"
#include "support/test_server.h"
#include "support/threads_refused.h"
#include "support/transfer_end_held.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

using namespace engine;

namespace {

// Returns once the stop is asked for, or after a minute; whether it was.
bool waitForStop(const std::stop_token& stop) {
    // Nothing notifies this condition and its predicate stays false, so just the stop or the
    // timeout ends the wait. The wait's own result would be the predicate's false in both cases,
    // hence the separate question to the token.
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_for(lock, stop, std::chrono::minutes(1), [] { return false; });
    return stop.stop_requested();
}

// Takes the request by value because it replaces onResponse with its own; a callback set by the
// caller would be lost.
HttpResponse fetch(HttpClient& client, HttpRequest request) {
    std::vector<HttpResponse> responses;
    request.onResponse = [&](const HttpResponse& response) { responses.push_back(response); };
    client.send(request);
    client.waitUntilIdle(60);
    EXPECT_TRUE(responses.empty()) << "an answer came outside a frame";
    client.deliverResponses();
    // The second call would deliver a repeated answer, if there were one, and so break the count
    // of one.
    client.deliverResponses();
    EXPECT_EQ(responses.size(), 1u);
    // With no answer, a default response lets the caller's checks go on, where front() on an empty
    // vector would be undefined.
    return responses.empty() ? HttpResponse{} : responses.front();
}

TEST(Http, PlaceholderHostsGoToTheOriginWithPathQueryAndBodyUnchanged) {
    TestServer server;
    server.answer("/a", "tea", 418);
    HttpClient client(server.origin());
    // The mixed-case host, the port and the escaped %26 would reveal rewriting: were the body
    // decoded, the server would see e=& instead of e=%26. The answer is registered for /a alone,
    // without the query.
    const HttpResponse response = fetch(client, {"https://x.Example:8443/a?b=c.d", HttpMethod::Post, "e=%26", "tag"});

    // An answer with status 418 did arrive, so it counts as transferred although it did not
    // succeed.
    EXPECT_TRUE(response.transferred);
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(std::tie(response.status, response.body, response.tag), std::tuple(418, "tea", "tag"));
    EXPECT_EQ(response.contentType, "application/octet-stream");
    const TestServer::Request seen = server.requests().at(0);
    EXPECT_EQ(std::tie(seen.method, seen.target, seen.body), std::tuple("POST", "/a?b=c.d", "e=%26"));
}

TEST(Http, WhatCannotOrMustNotBeFetchedFailsWithAReason) {
    TestServer server;
    server.cutOff("/cut");
    // This is 68,157,440 bytes. The request sets no largestBody, so the default limit is what must
    // stop it.
    server.answer("/huge", std::string(65 << 20, 'x'));
    HttpClient client("");
    for (const std::string& url :
         {server.origin() + "/cut", server.origin() + "/huge", std::string("file:///etc/passwd"),
          std::string("https://a.example/"), std::string("http://127.0.0.1:1/"), std::string()}) {
        // One client serves every URL in turn, so a failure must also leave it able to handle the
        // next request.
        const HttpResponse response = fetch(client, {url});
        EXPECT_FALSE(response.transferred) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST(Http, AnAnswerLongerThanItsRequestTakesFails) {
    TestServer server;
    server.answer("/a", std::string(1000, 'x'));
    HttpClient client(server.origin());
    // The limit is inclusive: a body of 1000 bytes passes at 1000 and fails at 999.
    for (const std::size_t largest : {1000, 999}) {
        const HttpResponse response = fetch(client, {.url = server.origin() + "/a", .largestBody = largest});
        EXPECT_EQ(response.transferred, largest == 1000) << largest;
        EXPECT_EQ(response.error, largest == 1000 ? "" : "the answer is larger than 999 bytes");
    }
}

TEST(Http, AnAnswerIsDigestedOnAnotherThreadBeforeItIsDeliveredAndTheDigestMayOutliveItsClientWhichStopsIt) {
    TestServer server;
    server.answer("/page", "words");
    const auto mainThread = std::this_thread::get_id();
    // Shared and captured by copy, so the string lives as long as the digest that writes to it.
    auto digested = std::make_shared<std::string>();
    HttpClient client("");
    const HttpResponse response =
        fetch(client, {.url = server.origin() + "/page", .digest = [=](const HttpResponse& answer, std::stop_token) {
                           // Writes only when off the main thread, so a digest run on the main
                           // thread leaves the string empty and fails the check below.
                           if (std::this_thread::get_id() != mainThread) *digested = answer.body + " digested";
                       }});
    EXPECT_EQ(response.body, "words");
    EXPECT_EQ(*digested, "words digested");

    const auto started = makePromise(), stopAsked = makePromise(), finished = makePromise();
    // Set only after the client's scope has closed. If the client's destructor waited for its
    // digest, the two would block each other.
    std::promise<void> released;
    {
        HttpClient gone("");
        gone.send({.url = server.origin() + "/page",
                   .digest = [started, stopAsked, finished,
                              release = released.get_future().share()](const HttpResponse&, std::stop_token stop) {
                       started->set_value();
                       // The promise is kept only if the stop was really asked for, not when the
                       // wait merely timed out.
                       if (waitForStop(stop)) stopAsked->set_value();
                       release.wait();
                       finished->set_value();
                   }});
        // Without this wait the client could go before its digest had begun, and there would be no
        // running digest to stop.
        EXPECT_TRUE(isKept(started));
    }
    EXPECT_TRUE(isKept(stopAsked));
    released.set_value();
    EXPECT_TRUE(isKept(finished));
}

TEST(Http, AnAnswerThatEndsWhileItsClientGoesIsNeverDigested) {
    TestServer server;
    // Silence keeps the transfer open until the test chooses to answer, by which time the hold is
    // in place.
    server.staySilent("/page");
    const auto started = makePromise();
    auto client = std::make_unique<HttpClient>("");
    client->send({.url = server.origin() + "/page", .digest = [started](const HttpResponse&, std::stop_token stop) {
                      started->set_value();
                      waitForStop(stop);
                  }});
    ASSERT_TRUE(server.waitForRequests("/page", 1));
    {
        // The answer has arrived, and the client goes before its transfer thread has taken it.
        const TransferEndHeld held;
        server.answer("/page", "words");
        // The client may go only once the end of the transfer is known to be held; otherwise the
        // test might miss the moment it is about.
        ASSERT_TRUE(held.waitUntilHeld());
        client.reset();
    }
    // Jobs in turn begin in order, so this one begins after any digest that the client could have started.
    const auto after = makePromise();
    runInTurn([after] { after->set_value(); });
    ASSERT_TRUE(isKept(after));
    // A wait of zero only asks whether the promise was kept. No longer wait is needed, because the
    // job above has already had its turn.
    EXPECT_NE(started->get_future().wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "a digest began after its client had gone";
}

// However far a request got, from failing before it was sent to being digested, once it is cancelled it is never
// answered: whether cancelled before its frame or by another answer of the same frame.
TEST(Http, ACancelledRequestIsNeverAnsweredEvenByTheFrameThatDeliversIt) {
    TestServer server;
    server.answer("/a", "words");
    const std::vector<std::pair<std::string, HttpRequest>> kinds = {
        {"unsent", {"https://a.example/"}},
        {"sent", {server.origin() + "/a"}},
        {"digested", {.url = server.origin() + "/a", .digest = [](const HttpResponse&, std::stop_token) {}}},
    };
    HttpClient client("");
    // Delivers twice, so an answer put off to a later frame would be noticed as well.
    const auto deliverAll = [&] {
        client.waitUntilIdle(60);
        client.deliverResponses();
        client.deliverResponses();
    };
    for (const auto& [kind, request] : kinds) {
        bool answered = false;
        HttpRequest cancelled = request;
        cancelled.onResponse = [&](const HttpResponse&) { answered = true; };
        const HttpClient::RequestId id = client.send(cancelled);
        // Lets the request end first, so that its answer is ready and only delivery remains when
        // it is cancelled.
        client.waitUntilIdle(60);
        client.cancel(id);
        deliverAll();
        EXPECT_FALSE(answered) << kind << " cancelled once it had ended";
    }
    for (const auto& [first, firstRequest] : kinds) {
        for (const auto& [second, secondRequest] : kinds) {
            // Each cancels both, whichever is answered first.
            std::vector<HttpClient::RequestId> both;
            // The callbacks refer to the list of ids, which is complete before they run because
            // answers come only from deliverResponses.
            int answered = 0;
            for (HttpRequest request : {firstRequest, secondRequest}) {
                request.onResponse = [&](const HttpResponse&) {
                    ++answered;
                    for (const HttpClient::RequestId id : both)
                        client.cancel(id);
                };
                both.push_back(client.send(request));
            }
            deliverAll();
            // Nine pairs are tried. The first answer cancels the other request and also its own,
            // already being answered, so the count must be exactly one: two would mean a late
            // cancel was ignored, none that both were lost.
            EXPECT_EQ(answered, 1) << first << " and " << second;
        }
    }
}

TEST(Http, AnAnswerForWhichNoThreadCanBeMadeToDigestItFails) {
    TestServer server;
    server.answer("/page", "words");
    HttpClient client(server.origin());
    // This digest holds the turn, so that the next needs a thread of its own.
    const auto started = makePromise();
    std::promise<void> released;
    client.send({.url = server.origin() + "/page",
                 .digest = [started, release = released.get_future().share()](const HttpResponse&, std::stop_token) {
                     started->set_value();
                     release.wait();
                 }});
    // The first digest must have its thread before threads are refused, or it would be refused
    // too.
    ASSERT_TRUE(isKept(started));

    // Empty until the callback runs, which tells an answer that has not come from one that came as
    // a failure.
    std::optional<HttpResponse> refused;
    {
        const ThreadsRefused noThreads;
        client.send({.url = server.origin() + "/page",
                     .onResponse = [&](const HttpResponse& response) { refused = response; },
                     .digest = [](const HttpResponse&, std::stop_token) { ADD_FAILURE() << "digested"; }});
        // The first digest is still held, so the client does not become idle. Short waits
        // alternate with deliveries until the refusal arrives or a minute has passed.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             !refused && std::chrono::steady_clock::now() < until;) {
            client.waitUntilIdle(0.05f);
            client.deliverResponses();
        }
    }
    // Let go before the assertions, so the held digest can finish whatever they find.
    released.set_value();
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->succeeded());
    EXPECT_EQ(refused->error, "no thread could be made to digest the answer");
}

TEST(Http, ASilentRequestHoldsUpNeitherOthersNorQuitting) {
    TestServer server;
    server.staySilent("/silent");
    server.answer("/quick", "here");
    // Declared outside the client's scope because the callbacks write to it and it must outlive
    // the client.
    std::vector<std::string> answers;
    {
        // The scope ends with the silent request still open, so the test gets past it only if the
        // client's destructor does not wait for that answer.
        HttpClient client(server.origin());
        for (const char* url : {"https://a.example/silent", "https://a.example/quick"})
            client.send({.url = url, .onResponse = [&](const auto& response) { answers.push_back(response.body); }});
        while (answers.empty()) {
            client.waitUntilIdle(0.01f);
            client.deliverResponses();
        }
    }
    // Exactly one entry also shows that the client's going did not answer the silent request.
    EXPECT_EQ(answers, std::vector<std::string>{"here"});
}

} // namespace
