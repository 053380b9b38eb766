/*
 * Exercises the scene where the player enters a first and last name: typing into the two boxes,
 * confirming, and reading the result from the store. A new player has to give a name and then goes
 * home, while a returning one can leave for the settings without saving. Length limits, text still
 * being composed, emoji and the popup for an empty name each have their own test.
 */
#include "profile/name_setting.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "profile/form_test.h"
#include "support/emoji.h"

class NameScene : public FormTest {
protected:
    NameSetting* openWithNamesShown() {
        NameSetting* scene = open<NameSetting>();
        // The boxes show their names only after a short delay, so reading or filling them at once
        // would be too early.
        seconds(0.2f);
        return scene;
    }
};

TEST_F(NameScene, AFirstNameGivenOnTheFirstLaunchIsKeptAsTyped) {
    for (const Texts& name : {Texts{"Ada", "Lane"}, {" Zoé ", ""}, {"", "\t"}, {"さくらんぼのひと", "한글"}}) {
        // A separate installation for each name makes every round a first launch; launching the
        // same device again then shows that the name was stored.
        const Device device{.installation = "of " + name[0]};
        launch(device);
        openWithNamesShown();
        fillIn(name);
        tapSceneOk();
        // The flag is read with a default of true, so false proves that it was really written.
        EXPECT_TRUE(store().getString(key::firstName) == name[0] && !store().getBool(key::firstSetName, true));
        ASSERT_TRUE(waitForScene("Home"));

        launch(device);
        openWithNamesShown();
        EXPECT_EQ(inputTexts(), name);
    }
}

// Nine characters are typed and eight are kept, or five when the language is Chinese. The limit
// counts characters, though each Chinese one takes three bytes in UTF-8. Equal seen and box widths
// mean that the box cuts nothing off.
TEST_F(NameScene, TheLimitCountsCharactersAndTheLongestNamesShowWhole) {
    const Texts typed{"WWWWWWWWW", "一二三四五六七八九"};
    const std::pair<Device, Texts> cases[] = {
        {{.installation = "phone"}, {"WWWWWWWW", "一二三四五六七八"}},
        {{.screen = tabletScreen, .installation = "tablet"}, {"WWWWWWWW", "一二三四五六七八"}},
        {{.language = Language::Chinese}, {"WWWWW", "一二三四五"}},
    };
    for (const auto& [device, kept] : cases) {
        launch(device);
        openWithNamesShown();
        fillIn(typed);
        for (const std::string& name : kept) {
            const auto shown = findText(name);
            ASSERT_TRUE(shown) << name;
            EXPECT_NEAR(shown->seen.width, shown->box.width, 0.01) << name;
        }
    }
}

TEST_F(NameScene, AnEmojiCountsAsOneCharacterAndShowsInColourInTheBoxes) {
    launch();
    openWithNamesShown();
    const std::string emoji = "😀";
    // Five emoji are typed after the name and one is cut, so each counts as a single character
    // despite its four bytes.
    fillIn({nameWithEmoji + emoji + emoji + emoji + emoji + emoji, "Lane"});
    EXPECT_EQ(inputTexts().at(0), nameWithEmoji + emoji + emoji + emoji + emoji);

    fillIn({nameWithEmoji});
    const auto inColour = [&] {
        const auto shown = findText(nameWithEmoji);
        return shown && yellowPixels(session->colorsIn(shown->box)) > 200;
    };
    EXPECT_TRUE(inColour());
    tapSceneOk();
    EXPECT_EQ(store().getString(key::firstName), nameWithEmoji);

    // As the settings show it.
    ASSERT_TRUE(waitForScene("Home"));
    openWithNamesShown();
    EXPECT_TRUE(inColour());
}

// Text being composed has not yet been committed to a box. Tapping the other box must commit "수"
// to the first, and tapping OK must commit "김" before the names are saved.
TEST_F(NameScene, ASyllableStillBeingComposedBelongsToTheName) {
    launch({.language = Language::Korean});
    openWithNamesShown();
    fillIn({"민"});
    engine::keyboard().compose("수");
    tap(inputs().at(1)->boxInWindow().centre());
    engine::keyboard().compose("김");
    tapSceneOk();
    EXPECT_EQ(store().getString(key::firstName), "민수");
    EXPECT_EQ(store().getString(key::lastName), "김");
}

TEST_F(NameScene, ANewPlayerCannotLeaveWithoutAName) {
    launch();
    // A stored "null" counts as no name, so both boxes start empty.
    store().setString(key::firstName, "null");
    openWithNamesShown();
    EXPECT_EQ(inputTexts(), (Texts{"", ""}));
    EXPECT_FALSE(showsPicture("back_btn.png"));
    back();

    // Spaces alone do not make a name. The popup comes up, and neither it nor the back key lets a
    // new player out of the scene.
    fillIn({"", "   "});
    tapSceneOk();
    EXPECT_TRUE(showsText(sentence("Name Setting")));
    back();
    EXPECT_TRUE(showsPopup());
    tapButton("ok_btn.png");
    EXPECT_FALSE(showsPopup());
    EXPECT_EQ(sceneName(), "NameSetting");
    EXPECT_TRUE(store().getBool(key::firstSetName, true));
}

TEST_F(NameScene, ThePopupBlocksTheButtonsUntilTheBackKeyClosesIt) {
    launchAsReturningPlayer();
    openWithNamesShown();
    fillIn({"", ""});
    tapSceneOk();
    // With a valid name in the box, the next OK would save it and leave if the popup did not block
    // the button. The stored "Ada" at the end shows that it did.
    inputs()[0]->setText("Eve");
    tapSceneOk();
    tapButton("back_btn.png");
    EXPECT_EQ(sceneName(), "NameSetting");

    back();
    EXPECT_FALSE(showsPopup());
    back();
    EXPECT_TRUE(waitForScene("SettingScene"));
    EXPECT_EQ(store().getString(key::firstName), "Ada");
}

TEST_F(NameScene, ALineFeedOrATapElsewherePutsTheKeyboardAway) {
    launch();
    openWithNamesShown();
    fillIn({"Ada\n"});
    EXPECT_EQ(inputTexts()[0], "Ada");
    EXPECT_FALSE(isTyping());

    fillIn({"Ada"});
    EXPECT_TRUE(isTyping());
    tap(at(0.1f, 0.1f));
    EXPECT_FALSE(isTyping());
}

// Calls the check directly. The five kana take fifteen bytes and are cut to three whole
// characters, nine bytes, while "Lane" is short enough to stay. The check also brings the raised
// background back down to 0.
TEST_F(NameScene, TheOverLengthCheckCutsBetweenCharactersAndLowersTheBackground) {
    launch();
    NameSetting* scene = openWithNamesShown();
    fillIn({"さくらんぼ", "Lane"});
    scene->backGroundIsMoveUp();
    seconds(0.3f);
    EXPECT_FLOAT_EQ(pictures("invite_bg.jpg").at(0).box.y, at(0, 0.2f).y);

    scene->onClickInputName();
    seconds(0.3f);
    EXPECT_EQ(inputTexts(), (Texts{"さくら", "Lane"}));
    EXPECT_TRUE(showsText(sentence("8 characters maximum")));
    EXPECT_FLOAT_EQ(pictures("invite_bg.jpg").at(0).box.y, 0);
}

TEST_F(NameScene, ThePollTimesOutOrLeadsHome) {
    launchAsReturningPlayer();
    NameSetting* scene = openWithNamesShown();
    // Starts the poll without a request, so the first run can only time out. In the second the
    // answer is set by hand before the next frame, and the poll has to consume it on the way home.
    scene->scheduleEveryFrame(&NameSetting::requestSetUserName);
    frames(PollingLayer::pollTimeoutFrames);
    EXPECT_TRUE(showsPopup());

    scene->scheduleEveryFrame(&NameSetting::requestSetUserName);
    networkTool->SetUserNameRequest.state = RequestState::yes;
    EXPECT_TRUE(waitForScene("Home"));
    EXPECT_FALSE(networkTool->SetUserNameRequest.answered());
}
