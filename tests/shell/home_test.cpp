/*
 * Works the home scene by taps and the back button, and checks the scene that follows, the popups,
 * the stored values and the requests sent. The three fixture names stand for the same ShellTest
 * and only group the tests by menu, invitation and pictures of the leads. The place to resume at
 * travels partly in the store, as text, and partly in globals such as currentSelectCharacter, so
 * tests set either before tapping.
 */
#include "resources/res_manager.h"
#include "shell/setting_scene.h"
#include "shell/shell_test.h"
#include "shell/tutorial_home_layer.h"

namespace {

using testing::IsEmpty;

using HomeMenu = ShellTest;

TEST_F(HomeMenu, TheTutorialLocksTheFirstVisitUntilItIsSkipped) {
    launch();
    open<Home>();
    EXPECT_FALSE(showsPicture("home_resume.png"));
    back();
    // This spot opens the invitation when the menu is free, so together with the back button it
    // shows that the tutorial takes all input.
    tap(at(0.5f, 0.06f));
    EXPECT_FALSE(showsExitPopup() || isWaiting() || homeMenuWorks());

    tapButton("skip_btn.png");
    EXPECT_EQ(networkTool->UserInfo.steps, "7");
    EXPECT_EQ(store().getInt(key::readerVisits), 1);
    // The visit must be on disk at once, not just in memory, so that closing the app now does not
    // bring the tutorial back.
    EXPECT_TRUE(store().isFlushed());
    EXPECT_TRUE(homeMenuWorks());
    EXPECT_TRUE(showsPicture("tutorial_sta_reading.png"));
    // The chooser takes a count of 1 for a tutorial step not yet reported; resuming moves it on.
    tapButton("tutorial_sta_reading.png");
    EXPECT_EQ(store().getInt(key::homeVisits), 2);

    open<Home>();
    EXPECT_FALSE(showsPicture("skip_btn.png"));
    EXPECT_TRUE(showsPicture("home_resume.png"));
    EXPECT_EQ(store().getInt(key::homeVisits), 3);
    tapButton("home_resume.png");
    // Opening the scene has counted up to 3. Resuming adds nothing this time, unlike above, where
    // the count was still 1.
    EXPECT_EQ(store().getInt(key::homeVisits), 3);
}

TEST_F(HomeMenu, TheTutorialReturnsWhileNoStepIsRecordedAndItsButtonOpensTheChooser) {
    // These are the forms in which a missing step can turn up; each must bring the tutorial back.
    for (const char* step : {"null", "0", ""}) {
        launchAsReturningPlayer({.screen = tabletScreen});
        networkTool->UserInfo.steps = step;
        // Not zero, to show that the tutorial depends on the step and not on the number of visits.
        // The button then counts it up from 4 to 5.
        store().setInt(key::readerVisits, 4);
        store().setBool(key::lastReadIsPrologue, true);
        open<Home>();
        tap(at(0.18f, 0.3f));
        EXPECT_EQ(sceneName(), "ChooseStory") << step;
        // Had the chooser still seen no step, it would have shown its own tutorial and recorded 5.
        EXPECT_EQ(networkTool->UserInfo.steps, "3");
        EXPECT_EQ(store().getInt(key::readerVisits), 5);
        EXPECT_FALSE(store().getBool(key::lastReadIsPrologue));
    }
}

TEST_F(HomeMenu, ResumesAStoredPlaceWhicheverLeadIsSelected) {
    // Lead 0 matters as a case of its own: a stored "0" is a place like any other, not a missing
    // one.
    for (const int lead : {0, 2}) {
        openHome();
        store().setString(key::savedCharacter, std::to_string(lead));
        store().setString(key::savedChapter, "3");
        store().setString(key::savedLine, "4");
        tapButton("home_resume.png");
        ASSERT_TRUE(waitForScene("ReadStory"));
        EXPECT_EQ(std::tie(currentSelectCharacter, currentSelectChapter, g_logCount), std::tuple(lead, 3, 4));
    }
}

TEST_F(HomeMenu, WithoutAStoredPlaceResumeKeepsTheSelection) {
    openHome();
    // Nothing is stored here, so resuming has to leave these two globals as they are.
    currentSelectCharacter = 1;
    currentSelectChapter = 2;
    tapButton("home_resume.png");
    ASSERT_TRUE(waitForScene("ReadStory"));
    EXPECT_EQ(std::tie(currentSelectCharacter, currentSelectChapter), std::tuple(1, 2));
}

TEST_F(HomeMenu, ThePrologueButtonAsksForThePrologueAndTheChooserButtonTakesThatBack) {
    openHome();
    // Something other than 0, so that the "0" stored below can only come from the prologue button.
    currentSelectChapter = 2;
    tapButton("home_prologue.png");
    EXPECT_EQ(sceneName(), "Loading");
    EXPECT_TRUE(G_isPrologue && store().getBool(key::lastReadIsPrologue));
    EXPECT_EQ(store().getString(key::savedChapter), "0");

    open<Home>();
    tapButton("home_choose_story.png");
    EXPECT_EQ(sceneName(), "ChooseStory");
    EXPECT_FALSE(store().getBool(key::lastReadIsPrologue));
}

TEST_F(HomeMenu, OnlyItsOwnButtonsAnswerTheExitQuestion) {
    openHome();
    back();
    // The second press must neither close the question nor put another on top, which would add to
    // the texts counted below.
    back();
    for (const char* picture : {"home_resume.png", "home_prologue.png", "home_choose_story.png", "home_setting.png",
                                "home_privacy_policy.png"}) {
        const Rect box = pictures(picture).at(0).box;
        // Touches the button just inside its edge, in the middle of its width.
        tap({box.centre().x, box.y + 1});
    }
    // Gives a scene change that was set off by mistake the time to show.
    seconds(1);
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_TRUE(showsExitPopup());
    EXPECT_FALSE(homeMenuWorks());

    tapButton("no_btn.png");
    EXPECT_FALSE(showsExitPopup() || hasAskedToQuit());
    EXPECT_TRUE(homeMenuWorks());
    back();
    tapButton("yes_btn.png");
    EXPECT_TRUE(hasAskedToQuit());
}

TEST_F(HomeMenu, TheSettingsOfferTheNameButNotTheEmail) {
    for (const Size screen : {Device().screen, tabletScreen}) {
        openHome(screen);
        tapButton("home_setting.png");
        EXPECT_FALSE(showsPicture("setting_e_mail.png"));
        // That the picture is absent is not enough; a tap at this spot must not lead out of the
        // scene either.
        tap(at(0.87f, 0.545f));
        ASSERT_EQ(sceneName(), "SettingScene");
        tapButton("home_btn.png");
        EXPECT_EQ(sceneName(), "Home");

        open<SettingScene>();
        tapButton("setting_name.png");
        EXPECT_EQ(sceneName(), "NameSetting");
        // The name button has left the settings, so they are opened again to try the other way
        // back.
        open<SettingScene>();
        back();
        EXPECT_EQ(sceneName(), "Home");
        EXPECT_THAT(missingResources(), IsEmpty());
    }
}

TEST_F(HomeMenu, TheRatingPopupLeadsToTheMailOrTheStore) {
    // The two sides of the limit: two stars lead to the mail, three to the store.
    for (const int stars : {2, 3}) {
        openHome()->RateUsCallback();
        EXPECT_FALSE(homeMenuWorks());
        // The pictures count from 0, so the second star is at index 1.
        tap(pictures("star_grey.png").at(stars - 1).box.centre());
        const std::string log = logOf([&] { tapButton("ok_btn.png"); });
        // The way to the store is recognised by its line in the log, the way to the mail by the
        // call to the host.
        EXPECT_EQ(log.find("android进入打分") != log.npos, stars == 3);
        EXPECT_EQ(hostCalls("sendEmail").size(), stars == 2 ? 1u : 0u);
        EXPECT_THAT(texts(), IsEmpty());
        EXPECT_TRUE(homeMenuWorks());
    }
}

using Invitation = ShellTest;

TEST_F(Invitation, AnUnmarkedZoneAtTheBottomOpensTheInviteScene) {
    struct Case {
        Size screen;
        // In fractions of the screen, with y growing upwards from the bottom edge.
        Vec2 place;
        bool opens;
    };
    const Size phone = Device().screen;
    // On the phone the middle of the bottom edge answers at a height of 0.06, but not at 0.13 or
    // far to the left. The tablet's zone lies to the right and higher: 0.14 opens the scene at x
    // 0.79, while 0.1 at x 0.8 is already below it.
    for (const auto& [screen, place, opens] : {Case{phone, {0.5f, 0.06f}, true},
                                               {phone, {0.5f, 0.13f}, false},
                                               {phone, {0.1f, 0.06f}, false},
                                               {tabletScreen, {0.79f, 0.14f}, true},
                                               {tabletScreen, {0.3f, 0.1f}, false},
                                               {tabletScreen, {0.8f, 0.1f}, false},
                                               {tabletScreen, {0.5f, 0.15f}, false}}) {
        openHome(screen);
        tap(at(place.x, place.y));
        // The scene opens only with the server's answer, so that has to be waited for, also where
        // nothing should happen.
        settle();
        EXPECT_EQ(sceneName(), opens ? "InviteScene" : "Home") << place.x << ", " << place.y;
    }
}

TEST_F(Invitation, WithoutAGoodAnswerEndsInThePopupAndCanBeTriedAgain) {
    // Wrapped in functions because each fault replaces the one before it and must be set just
    // ahead of its own tap.
    const std::function<void()> faults[] = {
        [&] { server.cutOff("/GetInvitation"); },
        [&] { server.answer("/GetInvitation", nonsense); },
        [&] { server.answer("/GetInvitation", refusal); },
    };
    openHome();
    for (const auto& fault : faults) {
        fault();
        tap(at(0.5f, 0.06f));
        waitForNetworkPopup();
        EXPECT_FALSE(homeMenuWorks());
        tapButton("ok_btn.png");
        EXPECT_TRUE(homeMenuWorks());
    }
    // One request for each tap: a failure is not repeated behind the player's back.
    EXPECT_EQ(pathsAsked().size(), std::size(faults));

    server.staySilent("/GetInvitation");
    tap(at(0.5f, 0.06f));
    expectTimeOut();
    // The late answer finds nobody waiting.
    server.answerNormally("/GetInvitation");
    settle();
    tapButton("ok_btn.png");
    // The answer came after the time-out and must not open the scene, neither under the popup nor
    // once it is closed.
    ASSERT_EQ(sceneName(), "Home");
    tap(at(0.5f, 0.06f));
    EXPECT_TRUE(waitForScene("InviteScene"));
}

using HeadPictures = ShellTest;

TEST_F(HeadPictures, AreFetchedInTurnBeforeTheChooserOpens) {
    Home* home = openHome();
    // As an earlier download would leave it. If it counted for this one, the first picture would
    // be taken as fetched and be missing from the list.
    resManager->setDownloadHeadState(RequestState::yes);
    home->downloadRes();
    EXPECT_TRUE(isWaiting());
    ASSERT_TRUE(waitForScene("ChooseStory"));

    std::vector<std::string> expected;
    // All four avatars come before the first background, which makes eight requests in a fixed
    // order.
    for (const std::string kind : {"_avatar.png", "_bg.png"}) {
        for (const std::string lead : {"renzo", "shion", "itsuki", "takuro"}) {
            expected.push_back("/pictures/" + lead + kind);
            EXPECT_TRUE(wasDownloaded("ui/" + lead + kind)) << lead + kind;
        }
    }
    EXPECT_EQ(pathsAsked(), expected);
}

TEST_F(HeadPictures, OneThatNeverComesEndsTheDownloadInThePopup) {
    server.cutOff("/pictures/shion_avatar.png");
    openHome()->downloadRes();
    waitForNetworkPopup();
    tapButton("ok_btn.png");
    // The broken picture is the second in line, so the download has asked for two and must give up
    // the other six.
    EXPECT_EQ(pathsAsked().size(), 2u);
    EXPECT_TRUE(homeMenuWorks());
}

TEST_F(HeadPictures, OfNoCharactersEndAtOnce) {
    // Must be replaced before openHome(), since the app reads its user data from it.
    replaceResource("kvl/UpdateUser.json", R"({"code": "200", "content": {"steps": "3", "characters": []}})");
    openHome()->downloadRes();
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(homeMenuWorks());
}

TEST_F(HeadPictures, OfTheTutorialEndInTheChooserOrInItsOwnPopup) {
    const auto startDownload = [&] {
        auto* tutorial = open<TutorialHomeLayer>();
        // With the state at yes, the first entry passes for fetched and the request goes to the
        // second. That is why the first can be a name that no server knows.
        tutorial->headPicNames = {"already fetched", "pictures/itsuki_bg.png"};
        resManager->setDownloadHeadState(RequestState::yes);
        tutorial->scheduleEveryFrame(&TutorialHomeLayer::requestUpdata_HeadPic);
    };
    launch({.server = server.origin()});
    server.cutOff("/pictures/");
    startDownload();
    waitForNetworkPopup();
    tapButton("ok_btn.png");
    EXPECT_FALSE(showsNetworkPopup());

    server.answerNormally("/pictures/");
    // Opens the layer anew, so the second attempt does not depend on what the failed one left
    // behind.
    startDownload();
    EXPECT_TRUE(waitForScene("ChooseStory"));
    EXPECT_TRUE(wasDownloaded("ui/itsuki_bg.png"));
}

} // namespace
