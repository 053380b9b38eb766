/*
 * Drives the e-mail scene against a TestServer and follows an address to the store, to the
 * /SetEmail request and to the host call that confirms it. The fixture launches the app with the
 * server's origin before it opens the scene. Tests set how the server answers, act through submit,
 * and let settle run before they look at requests or confirmations.
 */
#include "profile/set_eamil_layer.h"

#include "app/store_keys.h"
#include "profile/form_test.h"
#include "support/test_server.h"

class EmailScene : public FormTest {
protected:
    void SetUp() override {
        launchAsReturningPlayer({.server = server.origin()});
        open<SetEamilLayer>();
    }

    void submit(const std::string& address) {
        fillIn({address});
        tapSceneOk();
    }

    TestServer server;
};

TEST_F(EmailScene, AnAddressIsStoredSentAndConfirmed) {
    submit("Ada.Lane@mail.com");
    // Checked before settle, so the store must hold the address, flushed, without waiting for the
    // server's answer.
    EXPECT_EQ(store().getString(key::email), "Ada.Lane@mail.com");
    EXPECT_TRUE(store().isFlushed());
    settle();
    EXPECT_EQ(server.requests("/SetEmail").at(0).fields.at("email"), "Ada.Lane@mail.com");
    EXPECT_EQ(hostCalls("SystemPopuAndTitle"),
              (HostCalls{{sentence("Email Setting"), sentence("Successful operation!")}}));
    EXPECT_FALSE(isWaiting());

    back();
    ASSERT_TRUE(waitForScene("SettingScene"));
    open<SetEamilLayer>();
    EXPECT_EQ(inputTexts(), Texts{"Ada.Lane@mail.com"});
}

TEST_F(EmailScene, WhatIsNoAddressIsNeitherStoredNorSent) {
    const std::string wrong = sentence("Please input the correct email!");
    // The last address has the right shape and is refused for its length.
    const std::pair<std::string, std::string> cases[] = {
        {"", "email can not empty!"},
        {"ada+lane@mail.com", wrong},
        {std::string(100'000, 'a') + "@mail.com", wrong},
    };
    for (const auto& [address, complaint] : cases) {
        submit(address);
        EXPECT_TRUE(showsText(complaint));
        back();
        EXPECT_FALSE(showsPopup());
    }
    settle();
    EXPECT_TRUE(server.requests("/SetEmail").empty());
    EXPECT_EQ(store().getString(key::email), "");
}

TEST_F(EmailScene, ARefusalBlocksTheSceneUntilTheTimeOut) {
    server.answer("/SetEmail", refusal);
    submit("ada@mail.com");
    // None of these three may act during the wait: a second send would make two requests, and
    // leaving would end the wait.
    tapSceneOk();
    tapButton("back_btn.png");
    back();
    settle();
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(server.requests("/SetEmail").size(), 1u);

    frames(PollingLayer::pollTimeoutFrames);
    EXPECT_TRUE(showsText(sentence("Network_failed")));
    EXPECT_TRUE(hostCalls("SystemPopuAndTitle").empty());
    tapButton("ok_btn.png");
    tapButton("back_btn.png");
    EXPECT_TRUE(waitForScene("SettingScene"));
}

TEST_F(EmailScene, ALateAnswerDoesNotConfirmTheNextAddress) {
    server.staySilent("/SetEmail");
    submit("ada@mail.com");
    expectTimeOut();
    server.answerNormally("/SetEmail");
    settle();
    back();

    // This request gets no answer, so a confirmation could only come from the first address.
    server.cutOff("/SetEmail");
    submit("eve@mail.com");
    settle();
    EXPECT_TRUE(hostCalls("SystemPopuAndTitle").empty());
}
