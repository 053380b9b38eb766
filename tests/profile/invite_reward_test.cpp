/*
 * Covers the reward popup for ten invitations, from the counters that bring it up to the unlock
 * flags in the store and the return home. Some tests reach it through InviteScene, with counters
 * from the server or set directly, others open UnlockLayer alone. Picking a lead sends an Unlock
 * request; its answer flags the lead's ending entries and makes the host show one alert.
 */
#include "app/store_keys.h"
#include "navigation/chapter_numbering.h"
#include "profile/invite_test.h"
#include "profile/unlock_layer.h"

class InviteReward : public InviteTest {
protected:
    static std::string idOf(int lead) { return characterAt(lead).at("character_id"); }
    static Texts alertFor(int lead) { return {characterAt(lead).at("name") + " story ending unlocked"}; }
    // Looks at the first ending entry only, which is enough to tell the leads apart; it throws if
    // the catalogue has no ending for this lead.
    static bool isUnlocked(int lead) {
        return store().getBool(key::commodity(networkTool->endingEntries(idOf(lead)).at(0).at("id")));
    }
    static TextMap catalogueEntry(const std::string& id, int lead, const std::string& chapters) {
        return {{"id", id}, {"character_story_id", idOf(lead)}, {"chapter_id", chapters}};
    }
};

// The scene is opened with 0 to 9 invitations before the tenth arrives, so an offer that comes too
// early fails inside the loop.
TEST_F(InviteReward, TenInvitationsBringTheRewardItsAlertAndTheWayHome) {
    const std::string code = server.inviteCodeOf(networkTool->UserInfo.device_no);
    for (int i = 0; i < 10; ++i) {
        openFromServer();
        ASSERT_FALSE(showsReward());
        server.ask("friend" + std::to_string(i), "InvitationRecord", {{"invitation_code", code}});
    }
    openFromServer();
    // The back key must not close the reward, hence the check after it.
    back();
    ASSERT_TRUE(showsReward());

    tapButton("unlock_shien.png");
    ASSERT_TRUE(waitUntil([&] { return isUnlocked(1); }));
    EXPECT_TRUE(store().isFlushed());
    EXPECT_EQ(hostCalls("SystemPopu"), HostCalls{alertFor(1)});
    const auto sent = server.requests("/Unlock").at(0).fields;
    EXPECT_EQ(sent.at("character_id"), idOf(1));
    EXPECT_EQ(sent.at("chapter"), "1,2");
    // The way home takes 60 frames from here: after 59 the scene is still up, and the next one
    // changes it.
    frames(59);
    EXPECT_EQ(sceneName(), "InviteScene");
    frames(1);
    EXPECT_EQ(sceneName(), "Home");
}

// The same installation is launched three times, so the number of offers made has to outlast a
// restart. The second counter alone, at 12, is enough to bring the offer.
TEST_F(InviteReward, ItIsOfferedTwiceWhateverThePlayerDoesWithIt) {
    for (const bool offered : {true, true, false}) {
        launchOn("first");
        openWithCounters("0", "12");
        ASSERT_EQ(showsReward(), offered);
        if (offered) tapButton("cloose_btn.png");
        EXPECT_FALSE(showsReward());
        back();
        EXPECT_TRUE(waitForScene("Home"));
    }
}

// The player's own device enters nine codes through the server, and the tenth is typed in the
// scene. The reward then opens below the message, so the first back key closes just the message.
TEST_F(InviteReward, TheTenthCodeOpensItBeneathTheSuccessPopup) {
    for (int i = 0; i < 9; ++i) {
        const std::string code = server.inviteCodeOf("friend" + std::to_string(i));
        server.ask(networkTool->UserInfo.device_no, "InvitationRecord", {{"invitation_code", code}});
    }
    openFromServer();
    enterCode(server.inviteCodeOf("tenth"));
    settle();
    EXPECT_EQ(litMarkers(), LitMarkers(0, 10));
    EXPECT_EQ(texts().back(), sentence("Successful operation!"));
    back();
    EXPECT_FALSE(showsPopup());
    EXPECT_TRUE(showsReward());
    // Closing the message unblocked the scene, though the reward is still up.
    back();
    EXPECT_TRUE(waitForScene("Home"));
}

TEST_F(InviteReward, AnEarlierLateAnswerDoesNotSpendTheOffer) {
    // Left over from an earlier request. If the popup took it as its own answer, it would act on
    // it before any lead was picked.
    networkTool->UnlockRequest.state = RequestState::yes;
    openWithCounters("10", "0");
    seconds(2);
    EXPECT_TRUE(showsReward());
}

// The server holds its answer back until the popup and the waiting picture are gone, so something
// other than the visible popup has to follow the request to its end.
TEST_F(InviteReward, AnAnswerAfterThePopupWasClosedStillLeadsHome) {
    server.staySilent("/Unlock");
    openWithCounters("10", "0");
    tapButton("unlock_renzo.png");
    tapButton("cloose_btn.png");
    EXPECT_FALSE(showsReward() || isWaiting());
    server.answerNormally("/Unlock");
    EXPECT_TRUE(waitForScene("Home"));
}

// The second lead is tapped during the wait and the third beneath the error message, and neither
// may replace the first. The OK button repeats the request, so both bodies must be equal and only
// lead 0 ends up unlocked.
TEST_F(InviteReward, TheAnswerAndTheRetryBelongToTheLeadPickedFirst) {
    server.answer("/Unlock", refusal);
    open<UnlockLayer>();
    tapButton("unlock_renzo.png");
    tapButton("unlock_itsuki.png");
    settle();
    frames(PollingLayer::pollTimeoutFrames);
    EXPECT_TRUE(showsText(sentence("No Network Detected")));
    EXPECT_FALSE(isUnlocked(0));
    tapButton("unlock_shien.png");

    // Restored before OK is tapped, because that tap sends the request again.
    server.answerNormally("/Unlock");
    tapButton("ok_btn.png");
    settle();
    const auto sent = server.requests("/Unlock");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_TRUE(isUnlocked(0) && !isUnlocked(1) && !isUnlocked(2));
    EXPECT_EQ(hostCalls("SystemPopu"), HostCalls{alertFor(0)});
    EXPECT_FALSE(showsPopup() || isWaiting());
}

TEST_F(InviteReward, EveryRequestedEntryIsFlaggedAndThenWearsTheMark) {
    // Entries count as endings by their chapter list: "e1" and "4,e2" contain one and are flagged,
    // "1,2" does not and is left alone.
    networkTool->chapterPriceList = {catalogueEntry("a", 3, "e1"), catalogueEntry("b", 3, "1,2"),
                                     catalogueEntry("c", 3, "4,e2")};
    open<UnlockLayer>();
    tapButton("unlock_takuro.png");
    settle();
    EXPECT_TRUE(store().getBool("commoditya") && store().getBool("commodityc"));
    EXPECT_FALSE(store().getBool("commodityb") || showsPicture("unlocked.png"));

    // The mark appears only in a newly opened popup. It lies over the lead's button and still
    // takes taps, which is why a second request and alert follow.
    open<UnlockLayer>();
    ASSERT_EQ(pictures("unlocked.png").size(), 1u);
    EXPECT_EQ(pictures("unlocked.png")[0].box.centre(), pictures("unlock_takuro.png").at(0).box.centre());
    tapButton("unlocked.png");
    settle();
    EXPECT_EQ(hostCalls("SystemPopu"), (HostCalls{alertFor(3), alertFor(3)}));
    EXPECT_EQ(server.requests("/Unlock").size(), 2u);
}

// Two separate reasons to do nothing: lead 0 has no ending entry, and lead 1 has one but the user
// record is gone by the time it is tapped. The record is spoilt after the first tap so that the
// two cases stay apart.
TEST_F(InviteReward, ALeadWithoutEndingsOrARecordDoesNothing) {
    networkTool->chapterPriceList = {catalogueEntry("a", 0, "1,2"), catalogueEntry("b", 1, "e1")};
    open<UnlockLayer>();
    tapButton("unlock_renzo.png");
    networkTool->updateUserJson = "error";
    tapButton("unlock_shien.png");
    settle();
    EXPECT_TRUE(server.requests("/Unlock").empty());
    EXPECT_TRUE(hostCalls("SystemPopu").empty());
}

TEST_F(InviteReward, TheAccessorsThatNothingCallsLeaveAloneTheLabelItLacks) {
    UnlockLayer* popup = open<UnlockLayer>();
    popup->setContent("Content");
    popup->setContentSize(20);
    popup->setContentPosition(at(0.5f, 0.5f));
    popup->setContentColor(engine::white);
    popup->setTitle("Reward");
    EXPECT_TRUE(showsText("Reward"));
    EXPECT_FALSE(showsText("Content"));

    // Closing hides the popup but keeps the object, since showPopup() is then called through the
    // same pointer.
    popup->closePopup();
    EXPECT_FALSE(showsPicture("unlock_renzo.png"));
    popup->showPopup();
    EXPECT_TRUE(showsPicture("unlock_renzo.png"));
}
