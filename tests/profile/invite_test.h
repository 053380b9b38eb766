/*
 * Shared ground for the invitation tests: one local server per test, and launches that all connect
 * to it under different installation names. A test opens the scene after a real exchange or with
 * counters it sets itself, then types a code and counts the lit markers.
 */
#pragma once

#include "net/network_tool.h"
#include "profile/form_test.h"
#include "profile/invite_scene.h"
#include "support/test_server.h"

// Plays the invite scene against the local server.
class InviteTest : public FormTest {
protected:
    using LitMarkers = std::pair<int, int>;

    void SetUp() override { launchOn("first"); }

    void launchOn(const std::string& installation) {
        launchAsReturningPlayer({.server = server.origin(), .installation = installation});
    }

    // As the home menu does: asks the server first.
    void openFromServer() {
        networkTool->requestGetInvitation();
        settle();
        ASSERT_TRUE(networkTool->GetInvitationRequest.takeAnswer());
        open<InviteScene>();
    }

    InviteScene* openWithCounters(const std::string& invited, const std::string& entered) {
        // Written straight into the shared status before the scene opens, with no request to the
        // server.
        networkTool->InvitationStatus.share_num = invited;
        networkTool->InvitationStatus.share_others = entered;
        return open<InviteScene>();
    }

    void enterCode(const std::string& code) {
        // Starts with one empty group, and each dash opens another: "AB--C12" gives "AB", "" and
        // "C12".
        Texts groups{""};
        for (const char c : code) {
            if (c == '-')
                groups.emplace_back();
            else
                groups.back() += c;
        }
        fillIn(groups);
        tapSceneOk();
    }

    // In the upper and the lower row.
    LitMarkers litMarkers() const {
        LitMarkers lit;
        // Window y grows upwards, so a marker above the middle belongs to the upper row.
        for (const auto& marker : pictures("share_code.png"))
            ++(marker.box.y > at(0, 0.5f).y ? lit.first : lit.second);
        // Lit and grey markers must add up to two rows of ten; a marker that is missing or drawn
        // twice fails here.
        EXPECT_EQ(lit.first + lit.second + std::ssize(pictures("share_code_grey.png")), 20);
        return lit;
    }

    bool showsReward() const { return showsText("Unlock"); }

    TestServer server;
};
