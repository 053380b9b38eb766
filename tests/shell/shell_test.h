#pragma once

#include "app/store_keys.h"
#include "engine/files.h"
#include "net/network_tool.h"
#include "profile/form_test.h"
#include "shell/home.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

// The app with a local server to talk to.
class ShellTest : public FormTest {
protected:
    static constexpr const char* nonsense = "<html>\xff{[";

    // A JSON array of that many empty objects.
    static std::string emptyObjects(std::size_t count) {
        std::string list = "[{}";
        for (std::size_t more = 1; more < count; ++more)
            list += ",{}";
        return list + "]";
    }

    Home* openHome(Size screen = Device().screen) {
        launchAsReturningPlayer({.screen = screen, .server = server.origin()});
        return open<Home>();
    }

    bool showsExitPopup() const { return showsText(sentence("Are you sure to exit this app?")); }
    bool showsNetworkPopup() const { return showsText(sentence("No Network Detected")); }
    bool hasAskedToQuit() { return std::ranges::count(events(), drive::Event::Kind::Exit, &drive::Event::kind) > 0; }

    // Lets a flow run into the time-out of the step that gets no answer.
    void waitForNetworkPopup() {
        for (int answer = 0; answer < 10; ++answer)
            settle();
        EXPECT_FALSE(showsNetworkPopup());
        frames(PollingLayer::pollTimeoutFrames);
        EXPECT_TRUE(showsNetworkPopup());
        EXPECT_FALSE(isWaiting());
    }

    // By the one button that leaves the menu as it is.
    bool homeMenuWorks() {
        forgetEvents();
        tapButton("home_feedback.png");
        return hostCalls("sendEmail").size() == 1;
    }

    // The paths asked of the server, in order and without their queries.
    std::vector<std::string> pathsAsked() const {
        std::vector<std::string> paths;
        for (const TestServer::Request& request : server.requests())
            paths.push_back(request.target.substr(0, request.target.find('?')));
        return paths;
    }

    static bool wasDownloaded(const std::string& path) {
        return engine::files().exists(engine::files().writablePath() + SYSTEM_LANGUAGE + path);
    }

    // Links and the store's rating page leave nothing but a line in the log.
    static std::string logOf(const std::function<void()>& action) {
        engine::setVerboseLog(true);
        testing::internal::CaptureStderr();
        action();
        engine::setVerboseLog(false);
        return testing::internal::GetCapturedStderr();
    }

    TestServer server;
};
