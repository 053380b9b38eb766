/*
 * Follows a player from the launch through the name form and the home menu into the story, and
 * repeats launches over stored, blocked and damaged files. Launches with the same installation
 * name share a writable folder, so a second launch finds what the first one stored; tests that put
 * obstacles there use a new name for each case. The tests act through the start button and read
 * the scene name, the store, the network data and the files on disk.
 */
#include "shell/startup_scene.h"

#include "resources/res_manager.h"
#include "shell/shell_test.h"
#include "shell/startup_test.h"
#include "shell/tutorial_home_layer.h"
#include "support/outside_files.h"
#include "support/store_blockers.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Startup, TheDeviceLanguagePicksTheArtAndTheServersCode) {
    // Columns are the device language, the art folder and the code in the user data sent along.
    // The last two are separate names: Chinese has "china" and "zh", and "jp" and "kr" differ from
    // the ISO codes "ja" and "ko". A language without art of its own falls back to English in
    // both.
    const std::tuple<Language, std::string, std::string> cases[] = {
        {Language::English, "english", "en"},   {Language::French, "french", "fr"},
        {Language::Japanese, "japanese", "jp"}, {Language::Korean, "korean", "kr"},
        {Language::Chinese, "china", "zh"},     {Language::Other, "english", "en"},
    };
    for (const auto& [language, artFolder, code] : cases) {
        launch({.language = language});
        EXPECT_TRUE(showsPicture("kvl/res/language/" + artFolder + "/ui/start_btn.png")) << artFolder;
        EXPECT_EQ(networkTool->UserInfo.lan, code);
        // The history starts anew with each launch, so one sound is expected in each round, not a
        // growing list.
        EXPECT_THAT(soundsPlayed(), ElementsAre("fun_time.mp3"));
        EXPECT_THAT(missingResources(), IsEmpty());
    }
}

TEST_F(Startup, OnlyTheFirstStartRecordsItsDateAndNoneAsksTheServer) {
    // A server is given so that a request, if one were made, would be recorded for the check at
    // the end.
    launch({.server = server.origin()});
    EXPECT_TRUE(store().getBool(key::notFirstOpen));
    EXPECT_GT(store().getInt(key::firstOpenYear), 2000);
    EXPECT_TRUE(store().isFlushed());

    // The clock can't yield 1999, so finding it after the next launch proves that the date was not
    // written again.
    store().setInt(key::firstOpenYear, 1999);
    launch({.server = server.origin()});
    EXPECT_EQ(store().getInt(key::firstOpenYear), 1999);
    // Gives a delayed request time to go out before the list is read.
    seconds(2);
    settle();
    EXPECT_THAT(pathsAsked(), IsEmpty());
}

TEST_F(Startup, TheStartButtonAsksForANameUntilBothAreStored) {
    // A blank counts as a name, while an empty string and the text "null" both count as missing.
    // One missing half is enough to lead to the name form.
    const std::array<std::string, 3> cases[] = {
        {"Ada", "Lane", "Home"},         {" ", " ", "Home"},
        {"Ada", "", "NameSetting"},      {"", "Lane", "NameSetting"},
        {"null", "Lane", "NameSetting"}, {"Ada", "null", "NameSetting"},
    };
    for (const auto& [first, last, scene] : cases) {
        launch();
        // Set after the launch, in the running app's store, so the names are judged when the
        // button is pressed. Both are written in each round because the store keeps those of the
        // round before.
        store().setString(key::firstName, first);
        store().setString(key::lastName, last);
        pressStart();
        EXPECT_EQ(sceneName(), scene) << first << "/" << last;
    }
}

TEST_F(Startup, ItsButtonAndTheTutorialsBlinkFromFullOpacityEveryThreeSeconds) {
    launch();
    // The order matters: the launch already shows the start button, and opening the tutorial
    // replaces that scene.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "start_btn.png"},
        {[&] { open<TutorialHomeLayer>(); }, "tutorial_sta_reading.png"},
    };
    for (const auto& [show, picture] : cases) {
        SCOPED_TRACE(picture);
        show();
        // Each call goes on from where the last one stopped, so the durations below add up to 0.9,
        // 2.0, 2.95, 3.5 and 4.0 seconds.
        const auto opacityAfter = [&](float duration) {
            seconds(duration);
            return static_cast<int>(pictures(picture).at(0).node->opacity);
        };
        // The values fit one second at full opacity, a fall over two seconds and a rise over one.
        // At 2.95 seconds, 0.05 of the fall is left: 255 * 0.05 / 2 is about 6, within the 8
        // allowed.
        EXPECT_EQ(opacityAfter(0.9f), 255);
        EXPECT_NEAR(opacityAfter(1.1f), 127, 8);
        EXPECT_NEAR(opacityAfter(0.95f), 0, 8);
        EXPECT_NEAR(opacityAfter(0.55f), 127, 8);
        EXPECT_NEAR(opacityAfter(0.5f), 255, 8);
    }
}

TEST_F(Startup, TheBackKeyTogglesTheExitQuestionWhichBlocksTheStartButton) {
    launch();
    seconds(1);
    back();
    // The button is still found beneath the question, but the touch must not get through to it; a
    // change of scene would take the question away.
    pressStart();
    EXPECT_TRUE(showsExitPopup());
    back();
    EXPECT_FALSE(showsExitPopup());
    back();
    tapButton("no_btn.png");
    // Checked before "yes" is tapped, because the history keeps an exit event until the next
    // launch or forgetEvents().
    EXPECT_FALSE(showsExitPopup() || hasAskedToQuit());
    back();
    tapButton("yes_btn.png");
    EXPECT_TRUE(hasAskedToQuit());
}

TEST_F(Startup, AFirstLaunchLeadsToTheStoryAndASecondResumesIt) {
    launch();
    // An ASSERT inside the helper leaves just the helper; the wrapper makes it end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(startWithAName());
    tapButton("tutorial_sta_reading.png");
    ASSERT_EQ(sceneName(), "ChooseStory");
    tap(at(0.5f, 0.99f));
    seconds(1);
    tapButton("choose_chapter_btn.png");
    ASSERT_TRUE(waitForScene("ReadStory"));
    for (int line = 0; line < 4; ++line) {
        tap(at(0.5f, 0.5f));
        seconds(6);
    }
    const std::vector<std::string> leftAt = texts();
    // Kept for comparison, since the second run moves the counter itself.
    const int nextLine = g_logCount;
    // The reader must have moved on from the beginning, or starting the chapter over could pass
    // for resuming.
    ASSERT_GT(nextLine, 2);
    back();

    // The same installation as before, so the name and the place in the story come from its files.
    launch();
    pressStart();
    ASSERT_EQ(sceneName(), "Home");
    EXPECT_FALSE(showsPicture("skip_btn.png"));
    tapButton("home_resume.png");
    ASSERT_TRUE(waitForScene("ReadStory"));
    // Gives the line time to appear, as after each tap above. The resumed reader must show the
    // line that was left, not the one after it.
    seconds(6);
    EXPECT_EQ(g_logCount, nextLine);
    EXPECT_EQ(texts(), leftAt);
}

TEST_F(Startup, ANameGivenWhereTheStoreWasBlockedIsThereAtTheNextLaunch) {
    for (const StoreBlocker& blocker : storeBlockers) {
        SCOPED_TRACE(blocker.name);
        // One installation for each blocker, so that no case meets the store or the set-aside file
        // of another.
        const Device device{.installation = blocker.name};
        const fs::path outside = writableFolder(blocker.name + std::string(" outside"));
        // The data folder has to exist before a blocker can be put into it, and so before the
        // launch that would otherwise create it.
        desktop::makeDataFolder(writableFolder(device.installation), device.dataFolder);
        fs::create_directory(outside);
        const fs::path store = writableFolder(device.installation) / engine::Store::fileName;
        // The ending follows the store's file name and stays last when the blocker is set aside:
        // "store.x" would become "store.damaged-1.x".
        blocker.make(store.string() + blocker.ending, outside);
        // Taken before the launch, to show later that nothing was written through a link and that
        // the blocker was kept whole.
        const auto outsideBefore = snapshotOf(outside), blockerBefore = snapshotOf(store.string() + blocker.ending);
        launch(device);
        ASSERT_NO_FATAL_FAILURE(startWithAName());

        launch(device);
        pressStart();
        EXPECT_EQ(sceneName(), "Home");
        EXPECT_EQ(snapshotOf(outside), outsideBefore);
        // Set aside as it was, with all it holds.
        EXPECT_EQ(snapshotOf(store.string() + ".damaged-1" + blocker.ending), blockerBefore);
    }
}

TEST_F(Startup, WhatStandsInTheDeviceNumbersWayNeitherStallsTheLaunchNorChangesTheNumber) {
    struct Case {
        const char* name;
        // In the data folder.
        const char* at;
        // A plain function pointer, so the lambdas in the table can't capture and get both places
        // as arguments.
        void (*make)(const fs::path& at, const fs::path& outside);
    };
    // Opening a pipe to read normally blocks until a writer comes, which would hang the launch. A
    // link would let a write land in the file outside.
    const Case cases[] = {
        {"a folder", "device-number", blockers::folder},
        {"a pipe", "device-number", blockers::pipe},
        {"a link to a file outside", "device-number",
         [](const fs::path& at, const fs::path& outside) {
             blockers::linkTo(at, outside, "notes.txt", "Buy milk.\n");
         }},
        {"a link at the name of a write cut short", "device-number.unfinished",
         [](const fs::path& at, const fs::path& outside) {
             blockers::linkTo(at, outside, "notes.txt", "Buy milk.\n");
         }},
        {"a pipe at the name of a write cut short", "device-number.unfinished", blockers::pipe},
    };
    for (const auto& [name, at, make] : cases) {
        SCOPED_TRACE(name);
        const Device device{.installation = name};
        const fs::path outside = writableFolder(name + std::string(" outside"));
        desktop::makeDataFolder(writableFolder(device.installation), device.dataFolder);
        fs::create_directory(outside);
        make(writableFolder(device.installation) / at, outside);
        const auto outsideBefore = snapshotOf(outside);

        launch(device);
        const std::string number = networkTool->UserInfo.device_no;
        EXPECT_THAT(number, testing::MatchesRegex("[0-9a-f]{32}"));
        launch(device);
        // The same number again shows that the first launch managed to store it despite the
        // obstacle.
        EXPECT_EQ(networkTool->UserInfo.device_no, number);
        // symlink_status() looks at the entry itself, so a link to a regular file, left in place,
        // would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writableFolder(device.installation) / "device-number")));
        EXPECT_EQ(snapshotOf(outside), outsideBefore);
    }
}

TEST_F(Startup, ADamagedDataFileIsNamedInTheLogAndEveryButtonStillAnswers) {
    for (const std::string file : {"kvl/UpdateUser.json", "kvl/ChapterPrice.json", "kvl/CheckResVersion.json"}) {
        for (const char* damage : {nonsense, refusal}) {
            SCOPED_TRACE(file + " " + damage);
            replaceResource(file, damage);
            // Capturing begins before the launch, in which the data files are read, and has to end
            // before the next round starts it again.
            testing::internal::CaptureStderr();
            launchAsReturningPlayer();
            EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file));
            pressStart();
            ASSERT_EQ(sceneName(), "Home");

            // Without the user data there is no tutorial step, so the tutorial is back.
            if (showsPicture("skip_btn.png")) {
                tapButton("tutorial_sta_reading.png");
                EXPECT_EQ(sceneName(), "ChooseStory");
            }
            for (const auto& [picture, scene] : {std::pair{"home_resume.png", "ReadStory"},
                                                 {"home_prologue.png", "ReadStory"},
                                                 {"home_choose_story.png", "ChooseStory"}}) {
                // Each button starts from a fresh home menu, because the one before led to another
                // scene.
                open<Home>();
                tapButton(picture);
                EXPECT_TRUE(waitForScene(scene)) << picture;
            }
        }
        // Puts the packaged content back, so that in the next round one file alone is damaged.
        replaceResource(file, engine::files().read(packagedResources / file).value());
    }
}

} // namespace
