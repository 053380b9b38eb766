/*
 * Plays the two sides of a transfer: one installation fetches a code, and another that enters it
 * takes over the reading place. The server is a member of the fixture, so it outlives a relaunch
 * within a test and links the installations. Other tests make it silent or cut it off to check
 * waiting, time-out and retry.
 */
#include "profile/transfer_data.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "profile/form_test.h"
#include "support/test_server.h"

class Transfer : public FormTest {
protected:
    static constexpr const char* inputError = "参数填写错误,请重新填写！";

    void SetUp() override { openOn("first"); }

    void openOn(const std::string& installation) {
        launchAsReturningPlayer({.server = server.origin(), .installation = installation});
        open<TransferData>();
    }

    // Scene and popup use one picture for several buttons, so the index tells them apart; at()
    // throws when there are fewer.
    void tapNth(const std::string& picture, std::size_t index) { tap(pictures(picture).at(index).box.centre()); }
    void fetchCode() { tapNth("ok@2x.png", 0); }
    void sendCode(const std::string& code) {
        inputs().at(0)->setText("");
        // While the field is open the scene is lifted, and the OK button lies in its place.
        if (!inputs().at(0)->isEditing()) tap(at(0.5f, 0.4f));
        type(code);
        tapNth("ok@2x.png", 1);
    }

    TestServer server;
};

TEST_F(Transfer, ACodeCarriesTheReadingPlaceToAnotherInstallation) {
    // The arguments are chapter, character and line, as the store checks below show; three
    // different values would expose a swap.
    networkTool->requestRecordProgress("3", "2", "41");
    fetchCode();
    settle();
    const std::string code = server.transferCodeOf(networkTool->UserInfo.device_no);
    ASSERT_TRUE(showsText(code));

    openOn("second");
    sendCode(code);
    settle();
    EXPECT_FALSE(isWaiting() || showsText(inputError));
    EXPECT_EQ(store().getString(key::savedCharacter), "2");
    EXPECT_EQ(store().getString(key::savedChapter), "3");
    EXPECT_EQ(store().getString(key::savedLine), "41");
}

TEST_F(Transfer, AnUnknownCodeArrivesAsOneValueAndIsRefused) {
    // Put into a form body unescaped, this would split into transfercode=a and userid=1.
    sendCode("a&userid=1");
    settle();
    const auto sent = server.requests("/TransferData").at(0).fields;
    EXPECT_EQ(sent.at("transfercode"), "a&userid=1");
    EXPECT_FALSE(sent.contains("userid"));
    EXPECT_TRUE(showsText(inputError));
    EXPECT_FALSE(isWaiting());
}

TEST_F(Transfer, ALateRefusalDoesNotFailTheNextTransfer) {
    server.staySilent("/TransferData");
    sendCode("wrong");
    expectTimeOut();
    server.answerNormally("/TransferData");
    settle();
    tapNth("share@2x.png", 1);
    EXPECT_FALSE(showsPicture("popup-1@2x.png") || isWaiting());

    sendCode(server.transferCodeOf("old phone"));
    settle();
    EXPECT_FALSE(showsText(inputError) || isWaiting());
}

TEST_F(Transfer, TheRetryRepeatsTheRequestThatTimedOutAndAloneCanBeTapped) {
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"/TransferCode", [&] { fetchCode(); }},
        {"/TransferData", [&] { sendCode("abc"); }},
    };
    for (const auto& [path, send] : requests) {
        server.cutOff(path);
        send();
        expectTimeOut();
        settle();
        EXPECT_TRUE(showsText("place request network!"));
        // The popup covers the scene, and what lies beneath it must not hear a tap.
        fetchCode();
        tapNth("ok@2x.png", 1);
        EXPECT_FALSE(isWaiting());
        server.answerNormally(path);
        tapNth("share@2x.png", 0);
        settle();
        // The timed-out request and its retry make two; a tap that got through the popup would
        // have added a third.
        const auto sent = server.requests(path);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].body, sent[1].body);
        EXPECT_FALSE(showsPicture("popup-1@2x.png") || isWaiting());
    }
}

TEST_F(Transfer, TheSceneLiftsForTheKeyboardAndOnlyItsButtonLeadsBack) {
    // The middle hits the field and lifts the background by a tenth of the height; the place at
    // the left misses it and lets the scene down again.
    for (const auto& [place, typing] : {std::pair{at(0.5f, 0.4f), true}, {at(0.1f, 0.4f), false}}) {
        tap(place);
        seconds(0.3f);
        EXPECT_EQ(isTyping(), typing);
        EXPECT_FLOAT_EQ(pictures("bg@2x.png").at(0).box.y, at(0, typing ? 0.1f : 0).y);
    }
    back();
    EXPECT_EQ(sceneName(), "TransferData");
    tapButton("back@2x.png");
    EXPECT_TRUE(waitForScene("SettingScene"));
}
