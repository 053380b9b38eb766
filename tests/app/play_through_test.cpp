/*
 * Plays the story from a fresh start through the prologue, four chapters and both endings, by
 * tapping buttons as a player would. go() moves between scenes, and read() taps through one script
 * while it collects the texts on screen, then compares them with the script file. The test's
 * number decides language, layout, lead and the answers chosen.
 */
#include "engine/strings.h"
#include "reader/story_script.h"
#include "support/app_test.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace {

constexpr std::array leads{"renzo", "shion", "itsuki", "takuro"};
constexpr std::array languages{Language::English, Language::French, Language::Japanese, Language::Korean,
                               Language::Chinese};
// Bounds the loop in read(), which would otherwise run for ever if the reader never closed.
constexpr int mostTapsInAScript = 200;

// Each language in both layouts, with the leads taking turns.
class PlayThrough : public AppTest, public testing::WithParamInterface<int> {
protected:
    // Number 7 gives lead 7 % 4 = 3, takuro; language 7 / 2 = 3, Korean; and, being odd, the
    // tablet screen.
    const std::size_t lead = GetParam() % leads.size();
    const Language language = languages[GetParam() / 2];
    const Size screen = GetParam() % 2 ? tabletScreen : Device{}.screen;

    // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void go(const std::string& button, const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(tapButton(button));
        ASSERT_TRUE(waitForScene(scene)) << button << " led to " << sceneName();
    }

    void giveName() {
        seconds(0.5f);
        for (const int box : {0, 1}) {
            tap(pictures("name_input_box.png").at(box).seen.centre());
            type(box == 0 ? "Ada" : "Lane");
        }
    }

    // Taps until the reader is gone, and expects to have seen the start of each line that every branch shows.
    void read(const std::string& scriptName) {
        std::string seen;
        for (int taps = 0; sceneName() == "ReadStory"; ++taps) {
            ASSERT_LT(taps, mostTapsInAScript) << scriptName;
            seconds(5);
            for (const std::string& text : texts())
                seen += text + "\n";
            const auto answers = pictures("story_fenzhi_bg.png");
            // Without answers on screen the tap goes to the middle. Otherwise number and tap count
            // choose: number 3 at tap 4 with two answers takes 7 % 2 = 1, the second.
            tap(answers.empty() ? at(0.5f, 0.5f) : answers[(GetParam() + taps) % answers.size()].seen.centre());
            // The loop's condition must see the scene that the tap led to, not one that is still
            // being left.
            finishSceneChange();
        }

        const auto script = StoryScript::load(SYSTEM_LANGUAGE + scriptName + ".json");
        ASSERT_NE(script, nullptr);
        // The script's last line is not looked for.
        for (int index = 0; index < script->size() - 1; ++index) {
            const std::string dialogue = script->line(index).dialogue;
            // Lines with either bracket are skipped; the others must have shown their first ten
            // characters, whichever answers were tapped.
            if (dialogue.find_first_of("[{") != std::string::npos) continue;
            EXPECT_THAT(seen, testing::HasSubstr(std::string(engine::firstCharacters(dialogue, 10)))) << scriptName;
        }
    }

    TestServer server;
};

TEST_P(PlayThrough, FromAnEmptyDataFolderToBothEndings) {
    launch({.screen = screen, .language = language, .server = server.origin()});
    ASSERT_NO_FATAL_FAILURE({
        go("start_btn.png", "NameSetting");
        giveName();
        go("ok_btn.png", "Home");
        go("tutorial_sta_reading.png", "ChooseStory");
        EXPECT_TRUE(showsPicture("tutorial_hand.png"));
        tap(at(0.5f, 0.6f));
        go("home_btn.png", "Home");
        go("home_prologue.png", "ReadStory");
        read("prologue/prologue");
        go(std::string(leads[lead]) + "_prologue.png", "NextChapterLoading");
    });

    // The folders count from 1: renzo, lead 0, has "c1/", so his second chapter is "c1/2".
    const std::string scripts = "c" + std::to_string(lead + 1) + "/";
    for (int chapter = 1; chapter <= 4; ++chapter) {
        if (chapter == 4) tapButton("cloose_btn.png");
        ASSERT_NO_FATAL_FAILURE(go("ok_btn.png", "ReadStory"));
        ASSERT_NO_FATAL_FAILURE(read(scripts + std::to_string(chapter)));
    }
    for (const std::string ending : {"1", "2"}) {
        if (showsPicture("star_grey.png")) back();
        ASSERT_NO_FATAL_FAILURE(go("ending" + ending + ".png", "ReadStory"));
        ASSERT_NO_FATAL_FAILURE(read(scripts + "ending_" + ending));
    }
    if (showsPicture("star_grey.png")) back();
    go("back_btn.png", "Home");
    // Covers the whole run, from the first launch to the return home.
    EXPECT_THAT(missingResources(), testing::IsEmpty());
}

// The end is exclusive, so the numbers are 0 to 9. A 10 would give language 5, past the end of the
// five.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndLayout, PlayThrough, testing::Range(0, 10));

} // namespace
