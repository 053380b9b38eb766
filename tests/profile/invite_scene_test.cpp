/*
 * Plays the invitation scene as a player would: codes are typed into three boxes and confirmed,
 * markers light up, and the code is passed on by mail or through the share popup. Counters and
 * codes come from networkTool, which a test fills either through the local server or by hand
 * before it opens the scene. Several tests check what stays blocked while a popup is up or an
 * answer is awaited.
 */
#include "app/settings.h"
#include "profile/invite_test.h"
#include "profile/share_layer.h"
#include "resources/global_language.h"

using Invitations = InviteTest;

namespace {

// Builds the expected text from the same sentences and store settings as the app, so a new
// translation does not break the tests, but a changed order or line break does.
std::string invitation(const std::string& appName, const std::string& code) {
    return GlobalLanguage::inviteByAppName(appName) + "\n" + settings::storeLinkPrefix + APPLE_ID + "\n" +
           sentence("Invite Code") + code;
}

} // namespace

// The server outlives each launch, so it connects the two installations. Entering a code lights
// the lower row of the one who typed it, and the upper row of its owner once that player asks the
// server again.
TEST_F(Invitations, TwoInstallationsExchangeACodeAndBothSeeAMarkerLight) {
    openFromServer();
    const std::string code = networkTool->InvitationStatus.share_code;
    EXPECT_TRUE(showsText(code));
    EXPECT_EQ(litMarkers(), LitMarkers(0, 0));

    launchOn("second");
    openFromServer();
    EXPECT_FALSE(showsText(code));
    enterCode(code);
    settle();
    EXPECT_TRUE(showsText(sentence("Successful operation!")));
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(litMarkers(), LitMarkers(0, 1));

    launchOn("first");
    openFromServer();
    EXPECT_EQ(litMarkers(), LitMarkers(1, 0));
}

TEST_F(Invitations, MarkersFollowTheCounters) {
    // Counters are strings from the server. Empty and negative ones light nothing, and anything
    // above ten lights ten, even 99999999999, which does not fit in 32 bits.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"-2", 0}, {"3", 3}, {"13", 10}, {"99999999999", 10}};
    for (const auto& [counter, lit] : cases) {
        openWithCounters(counter, "1");
        EXPECT_EQ(litMarkers(), LitMarkers(lit, 1)) << counter;
    }
}

TEST_F(Invitations, ThePackagedCodeStandsInUntilTheServerNamesOne) {
    InviteScene* scene = open<InviteScene>();
    EXPECT_TRUE(showsText(networkTool->UserInfo.share_code));

    // Polls without having sent a request, so no answer can come and the time-out is certain.
    scene->scheduleEveryFrame(&InviteScene::isRequestGetInvit);
    frames(PollingLayer::pollTimeoutFrames);
    EXPECT_TRUE(showsText("GET AGAIN"));

    networkTool->requestGetInvitation();
    scene->scheduleEveryFrame(&InviteScene::isRequestGetInvit);
    settle();
    EXPECT_TRUE(showsText(server.inviteCodeOf(networkTool->UserInfo.device_no)));
}

TEST_F(Invitations, TheBoxesTakeThreeLettersOrDigitsAsTyped) {
    InviteScene* scene = open<InviteScene>();
    // The first box drops the dash and the third its fourth letter. The lower-case "a1" is sent as
    // typed; only onClickInputName() turns it into capitals.
    fillIn({"AB-", "a1", "WXYZ"});
    EXPECT_EQ(inputTexts(), (Texts{"AB", "a1", "WXY"}));
    tapSceneOk();
    settle();
    EXPECT_EQ(server.requests("/InvitationRecord").at(0).fields.at("invitation_code"), "AB-a1-WXY");

    scene->onClickInputName();
    EXPECT_EQ(inputTexts(), (Texts{"AB", "A1", "WXY"}));
}

TEST_F(Invitations, AnIncompleteOrUnknownCodeBlocksTheSceneWithAPopup) {
    openFromServer();
    // The first code has an empty middle group and is refused without asking the server. The
    // second has a character in each box, so it is sent and the server turns it down. That
    // accounts for the single request counted below.
    for (const auto& [code, complaint] :
         {std::pair{"AB--C12", "Please enter code!"}, {"A-B-C", "Operation failed！"}}) {
        enterCode(code);
        settle();
        EXPECT_TRUE(showsText(sentence(complaint)));
        tapSceneOk();
        tapButton("home_btn.png");
        tapButton("invite_code_share_btn.png");
        back();
        EXPECT_FALSE(showsPopup() || isWaiting());
        EXPECT_EQ(litMarkers(), LitMarkers(0, 0));
    }
    EXPECT_EQ(server.requests("/InvitationRecord").size(), 1u);
    EXPECT_TRUE(hostCalls("sendEmail").empty());
    back();
    EXPECT_TRUE(waitForScene("Home"));
}

TEST_F(Invitations, WhileItWaitsNothingElseActsUntilThePollGivesUp) {
    server.cutOff("/InvitationRecord");
    open<InviteScene>();
    enterCode("A-B-C");
    // While it waits, the buttons and the back key do nothing.
    tapSceneOk();
    tapButton("home_btn.png");
    back();
    // The tap that sent the request and the three blocked inputs have used four frames, so these
    // and the one after them make exactly pollTimeoutFrames.
    frames(PollingLayer::pollTimeoutFrames - 5);
    EXPECT_TRUE(isWaiting());
    frames(1);
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(showsText(sentence("Network_failed")));
    // The time-out counts frames, which can pass before the request has even been sent.
    settle();
    EXPECT_EQ(server.requests("/InvitationRecord").size(), 1u);
    tapButton("ok_btn.png");
    tapButton("home_btn.png");
    EXPECT_TRUE(waitForScene("Home"));
}

TEST_F(Invitations, TheMailCarriesTheCodeOnTheScreen) {
    openFromServer();
    EXPECT_FALSE(showsPicture("share_facebook.png"));
    tapButton("invite_code_share_btn.png");
    const std::string text = invitation(sentence("appName"), server.inviteCodeOf(networkTool->UserInfo.device_no));
    EXPECT_EQ(hostCalls("sendEmail"), (HostCalls{{sentence("appName"), "", text}}));
}

TEST_F(Invitations, TheSharePopupPassesOnTheCodeOfTheMoment) {
    open<ShareLayer>();
    // Changed after the popup was opened, so the texts match only if the code is read at the
    // moment of the tap.
    networkTool->InvitationStatus.share_code = "ABC-DEF-123";
    for (const char* picture : {"share_facebook.png", "share_e_mail.png", "share_twitter.png"})
        tapButton(picture);
    const std::string text = invitation(APPLE_NAME, "ABC-DEF-123");
    EXPECT_EQ(hostCalls("shareFacebook"), (HostCalls{{text, "", APPLE_ID}}));
    EXPECT_EQ(hostCalls("shareTwitter"), (HostCalls{{text, "", APPLE_ID}}));
    EXPECT_EQ(hostCalls("sendEmail"), (HostCalls{{APPLE_NAME, "", text}}));
}
