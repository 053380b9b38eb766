#pragma once

#include "engine/files.h"
#include "net/network_tool.h"
#include "support/app_test.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

// The app on its start-up scene, with a local server to talk to.
class OnlineTest : public AppTest {
protected:
    void SetUp() override { launch({.server = server.origin()}); }

    // The bytes of a file in the writable folder.
    static std::optional<std::string> written(const std::string& path) {
        return engine::files().read(engine::files().writablePath() + path);
    }

    TestServer server;
};
