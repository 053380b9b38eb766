/*
 * Presses the reader's buttons, menu bar and back key on short scripts and checks which lines
 * appear, in what order, and in which mode the reader ends. Fast forward and rewind run by
 * themselves, so their tests mostly watch the dialogue until a condition holds, while tests that
 * tap wait for the reveal. The globals g_logCount, g_readSpeedType and g_theSelectBranch and the
 * store tell what the screen does not show. As the expected lists show, rewind first goes two
 * script entries ahead and then turns back.
 */
#include "reader/read_story_settinn_layer.h"
#include "reader/reader_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* fastForward = "story_fast_forward.png";
constexpr const char* rewind = "story_set_rewind.png";
constexpr const char* settings = "story_set.png";
constexpr const char* thumb = "story_setting_btn.png";

class ReaderControlsTest : public ReaderTest {
protected:
    void readWithMenuBar(const Script& script) {
        read(script);
        openMenuBar();
    }
    int boxOpacity() const { return pictures("conversation_dialog_black.png").at(0).node->opacity; }
    Vec2 thumbPlace() const { return pictures(thumb).at(0).box.centre(); }
};

TEST_F(ReaderControlsTest, ATapAtTheTopSlidesTheMenuBarInsteadOfReading) {
    read(numberedLines(3));
    for (const bool opens : {true, false}) {
        tap(at(0.1f, 0.95f));
        awaitReveal();
        EXPECT_EQ(showsPicture(settings), opens);
        EXPECT_EQ(dialogue(), "Line 0");
    }
    // At the same height but further right, the tap counts as reading on.
    tap(at(0.85f, 0.95f));
    EXPECT_EQ(dialogue(), "Line 1");
}

TEST_F(ReaderControlsTest, FastForwardWaitsAtAChoiceAndRunsToTheEndWithoutFades) {
    readWithMenuBar({
        {"First"},
        {longText},
        {.dialogue = "Elsewhere", .background = "harbour.jpg"},
        {"[A] Tea [B] Coffee"},
        {"{A}Tea"},
        {"{B}Coffee"},
    });
    // Runs at each look of watchUntil, so a fade during the run is caught, and hands the condition
    // through.
    const auto withoutFade = [](bool done) {
        EXPECT_FALSE(director().inTransition());
        return done;
    };
    tapButton(fastForward);
    EXPECT_THAT(watchUntil([&] { return withoutFade(!answers().empty()); }), testing::Contains("Elsewhere"));
    seconds(2);
    ASSERT_EQ(answers().size(), 2);
    answer(1);
    // The watch starts with the line still on show behind the choice; after answer 1, the second,
    // Tea is passed over.
    EXPECT_THAT(watchUntil([&] { return withoutFade(sceneName() == "NextChapterLoading"); }),
                ElementsAre("Elsewhere", "Coffee"));
    EXPECT_EQ(g_readSpeedType, ReadMode::Normal);
}

TEST_F(ReaderControlsTest, ATapOrThePauseButtonEndsFastForward) {
    // Steps are at least about 0.2 seconds apart, so two rounds of one second use up some ten of
    // the 30 lines at most and the chapter cannot end first.
    readWithMenuBar(numberedLines(30));
    for (const bool byButton : {false, true}) {
        tapButton(fastForward);
        seconds(1);
        byButton ? tapButton("story_pause.png") : tapPage();
        const int line = g_logCount;
        seconds(2);
        EXPECT_EQ(g_logCount, line);
        EXPECT_TRUE(isDialogueWhole());
    }
}

TEST_F(ReaderControlsTest, RewindGoesBackAlongTheAnswerGivenAndStopsAtTheStart) {
    readWithMenuBar({
        {.dialogue = "First", .background = "cafe.jpg"},
        {"[A] Tea [B] Coffee"},
        {"{A}Tea"},
        {"{B}Coffee"},
        {.dialogue = "Elsewhere", .background = "harbour.jpg"},
        {"Later"},
        {"Last"},
    });
    readOn();
    answer(1);
    awaitReveal();
    tapButton(rewind);
    // From Coffee, entry 3, rewind goes on to Later, entry 5, before it turns back. Opening the
    // choice again would end the watch too. First is missing from the list because the mode turns
    // Normal before that text appears, hence the wait that follows.
    EXPECT_THAT(watchUntil([&] { return g_readSpeedType == ReadMode::Normal || !answers().empty(); }),
                ElementsAre("Coffee", "Elsewhere", "Later", "Elsewhere", "Coffee"));
    awaitReveal();
    EXPECT_EQ(dialogue(), "First");
    EXPECT_TRUE(showsPicture("cafe.jpg"));
    EXPECT_EQ(g_theSelectBranch, 0);
}

TEST_F(ReaderControlsTest, ReadingOnAfterARewindKeepsTheAnswerGiven) {
    Script script{{"First"}, {"[A] Tea [B] Coffee"}};
    // Each round adds one entry for either answer, so Coffee 4 is entry 9, and two entries ahead
    // lies Coffee 5, entry 11.
    for (const std::string round : {"1", "2", "3", "4", "5", "6", "7", "8"})
        script.insert(script.end(), {{"{A}Tea " + round}, {"{B}Coffee " + round}});
    readWithMenuBar(script);
    readOn();
    answer(1);
    awaitReveal();
    for (int line = 0; line < 3; ++line)
        readOn();
    ASSERT_EQ(dialogue(), "Coffee 4");

    tapButton(rewind);
    const int from = g_logCount;
    std::vector<std::string> seen = watchUntil([&] { return g_logCount <= from - 3; });
    tapButton("story_pause.png");
    for (int line = 0; line < 3; ++line) {
        readOn();
        if (!dialogue().empty()) seen.push_back(dialogue());
    }
    EXPECT_THAT(seen, ElementsAre("Coffee 4", "Coffee 5", "Coffee 4", "Coffee 5", "Coffee 6"));
    tapButton("story_sign_out.png");
    // The branch is saved counting from 1: answer 1 is the second button and gives 2.
    EXPECT_EQ(store().getInt(key::savedBranch), 2);
}

TEST_F(ReaderControlsTest, RewindTakesTheFirstAnswerWhileNoneWasGiven) {
    readWithMenuBar({{"First"}, {"{A}Tea"}, {"{B}Coffee"}, {"Last"}, {"After"}, {"End"}});
    // Without an answer neither branch is skipped going forward, and the letter of the mark stays
    // in the text.
    for (const std::string shown : {"ATea", "BCoffee", "Last"}) {
        readOn();
        EXPECT_EQ(dialogue(), shown);
    }
    tapButton(rewind);
    // Going back, the first answer counts as given: Coffee is passed over and Tea loses its
    // letter.
    EXPECT_THAT(watchUntil([] { return g_readSpeedType == ReadMode::Normal; }),
                ElementsAre("Last", "After", "End", "After", "Last", "Tea"));
}

TEST_F(ReaderControlsTest, FastForwardAndRewindShowABackgroundInEveryFrameAcrossNewOnes) {
    // A new background after a line still being revealed at the next step comes with a new reader, both ways.
    const std::string middling = "A line of a middling length.";
    const Script script{
        {.dialogue = "First", .background = "cafe.jpg", .music = "tender.mp3"},
        {"Second"},
        {middling},
        {.dialogue = "Elsewhere", .background = "harbour.jpg", .music = "tender.mp3"},
        {middling},
        {.dialogue = "Back", .background = "cafe.jpg", .music = "lanterns.mp3"},
        {middling},
        {"Last"},
        {"After"},
        {"End"},
    };
    struct Case {
        const char* button;
        std::string from;
        std::vector<std::string> seen;
        // What starts after the button is pressed. Fast forward begins with tender.mp3 playing and
        // meets the same name at Elsewhere, which must not start it again, so only lanterns.mp3 is
        // left.
        std::vector<std::string> music;
    };
    for (const auto& [button, from, expected, music] : std::vector<Case>{
             {fastForward,
              "First",
              {"First", "Second", middling, "Elsewhere", middling, "Back", middling, "Last", "After", "End"},
              {"lanterns.mp3"}},
             {rewind,
              "Last",
              {"Last", "After", "End", "After", "Last", middling, "Back", middling, "Elsewhere", middling, "Second",
               "First"},
              {"tender.mp3"}},
         }) {
        readWithMenuBar(script);
        while (dialogue() != from && sceneName() == "ReadStory")
            readOn();
        // Each new reader adds to this count. The script changes its background twice, so at least
        // two more visits are due below.
        const int visits = store().getInt(key::readerVisits);
        forgetEvents();
        tapButton(button);

        std::vector<std::string> seen;
        std::vector<int> framesBetween;
        int frame = 0, lastChange = 0, bareFrames = 0;
        EXPECT_TRUE(waitUntil([&] {
            if (sceneName() != "ReadStory") return true;
            // One frame with neither background is a gap between two readers; the count must stay
            // 0.
            if (!showsPicture("cafe.jpg") && !showsPicture("harbour.jpg")) ++bareFrames;
            const std::string text = dialogue();
            if (!text.empty() && (seen.empty() || seen.back() != text)) {
                // The first gap runs from the start of the watch and not from a step, so it is
                // dropped before the pace is judged.
                if (!seen.empty()) framesBetween.push_back(frame - lastChange);
                seen.push_back(text);
                lastChange = frame;
            }
            ++frame;
            // The mode is Normal before First is on the screen, so the end of a rewind needs both.
            return g_readSpeedType == ReadMode::Normal && text == "First";
        })) << button;
        EXPECT_EQ(bareFrames, 0) << button;
        EXPECT_EQ(seen, expected) << button;
        // Also where a new reader shows its first line, the lines follow at the pace of the steps, whose clock keeps
        // it within a frame.
        framesBetween.erase(framesBetween.begin());
        // If 0.2 seconds are 12 frames, a gap of 11 still passes and one of 10 fails.
        EXPECT_THAT(framesBetween, testing::Each(testing::Ge(director().framesIn(0.2f) - 1))) << button;
        EXPECT_GE(store().getInt(key::readerVisits), visits + 2) << button;
        EXPECT_EQ(soundsPlayed(), music) << button;
    }
}

TEST_F(ReaderControlsTest, AChoiceHasOnePopupWhateverIsPressedAroundIt) {
    for (const char* button : {fastForward, rewind, settings}) {
        SCOPED_TRACE(button);
        readWithMenuBar({{"First"}, {"[A] Tea [B] Coffee"}, {"Third"}, {"Fourth"}});
        // The comparison is of pointers, which holds because the list copies the constant itself.
        if (button == settings) readOn();
        tapButton(button);
        if (button == settings) {
            // The settings lie over the choice, so this tap must not answer it; both buttons are
            // still counted below.
            answer(0);
            tapButton("cloose_btn.png");
        }
        seconds(2);
        ASSERT_EQ(answers().size(), 2);
        answer(0);
        EXPECT_TRUE(waitUntil([&] { return dialogue() == "Third"; }));
        EXPECT_TRUE(answers().empty());
    }
}

TEST_F(ReaderControlsTest, NeitherTapsNorTheBackNorThePauseActUnderAChoice) {
    readWithMenuBar({{"First"}, {"[A] Tea [B] Coffee"}, {"{A}Tea"}, {"{B}Coffee"}});
    readOn();
    const int line = g_logCount;
    back();
    tapButton("story_sign_out.png");
    tapPage();
    tapButton("story_pause.png");
    tapButton("story_set_arrow.png");
    seconds(1);
    EXPECT_FALSE(showsPicture("ok_btn.png"));
    EXPECT_TRUE(showsPicture(settings)) << "the bar stays open";
    EXPECT_EQ(g_logCount, line);
    ASSERT_EQ(answers().size(), 2);
    answer(1);
    awaitReveal();
    EXPECT_EQ(dialogue(), "Coffee");
}

TEST_F(ReaderControlsTest, AModeButtonThatEndsTheChapterLeavesTheModeNormal) {
    for (const char* button : {fastForward, rewind}) {
        // With one line, rewind too runs off the end, because it goes ahead before it turns back.
        readWithMenuBar({{"Only"}});
        tapButton(button);
        seconds(3);
        EXPECT_EQ(sceneName(), "NextChapterLoading");
        EXPECT_EQ(currentSelectChapter, 2);
        EXPECT_EQ(g_readSpeedType, ReadMode::Normal);
    }
}

TEST_F(ReaderControlsTest, AModeButtonThatBringsANewBackgroundTakesEffectInTheNewReader) {
    // begin does not wait for the reveal, so the button is pressed while the long line is still
    // appearing. The next line needs a new reader, and the chapter ends without a tap only if that
    // reader keeps fast forward.
    begin({{longText}, {.dialogue = "Elsewhere", .background = "harbour.jpg"}, {"Last"}});
    openMenuBar();
    tapButton(fastForward);
    EXPECT_TRUE(waitForScene("NextChapterLoading"));
    EXPECT_EQ(currentSelectChapter, 2);
}

TEST_F(ReaderControlsTest, TheSliderSetsAnOpacityThatOutlastsTheLaunch) {
    readWithMenuBar(numberedLines(3));
    // Half of 255 is 127.5, cut to 127; the 51 after the next launch is 20 percent.
    EXPECT_EQ(boxOpacity(), 127);
    tapButton(settings);
    const Rect bar = pictures("story_setting_bar.png").at(0).box;
    // The finger is lifted where it went down, so the end of the touch must not set the value.
    const auto slide = [&](Vec2 from, std::initializer_list<float> stops) {
        director().touchDown(from);
        for (const float x : stops)
            director().touchMove({x, from.y});
        director().touchUp(from);
        seconds(0.25f);
    };

    slide({bar.x + 10, bar.y}, {bar.x + 20, bar.x + 30});
    EXPECT_TRUE(showsText("50%")) << "the touch missed the thumb";
    slide(thumbPlace(), {bar.right() - 1, bar.right()});
    EXPECT_EQ(boxOpacity(), 255);
    // The full range is the bar's width less 8, as the last check uses it, so the far edge gives
    // 101%; the opacity still stays at 255.
    slide(thumbPlace(), {bar.right(), bar.right() - 1});
    EXPECT_TRUE(showsText("101%"));
    EXPECT_EQ(boxOpacity(), 255);
    // The value is that of the move before the last.
    slide(thumbPlace(), {bar.x + 160, bar.x + 400});
    EXPECT_TRUE(showsText("20%"));
    EXPECT_EQ(dialogue(), "Line 0");

    readWithMenuBar(numberedLines(3));
    EXPECT_EQ(boxOpacity(), 51);
    tapButton(settings);
    EXPECT_NEAR(thumbPlace().x, bar.x + 0.2f * (bar.width - 8), 0.1);
}

TEST_F(ReaderControlsTest, ASpeedButtonClosesTheSettingsAndReadsOnAtThatSpeed) {
    readWithMenuBar(Script(4, {longText}));
    for (const auto& [name, speed] : {std::pair<std::string, int>{"slow", 5}, {"fast", 50}, {"normal", 15}}) {
        tapButton(settings);
        tapButton("story_setting_" + name + ".png");
        EXPECT_FALSE(showsPicture(thumb));
        frames(9);
        // The row is uncovered by the speed at each step: ten steps give 50 for slow, 500 for fast
        // and 150 for normal.
        EXPECT_NEAR(row(ReadStory::tagFirstLine)->seen.width, 10 * speed, 0.1);
        seconds(10);
    }
}

TEST_F(ReaderControlsTest, TheBackKeyClosesAPopupAndReadsOn) {
    readWithMenuBar(numberedLines(4));
    tapButton(settings);
    back();
    EXPECT_THAT(texts(), ElementsAre("Line 1"));
    awaitReveal();

    back();
    readOn();
    EXPECT_TRUE(showsPicture("ok_btn.png"));
    EXPECT_EQ(dialogue(), "Line 1");
    back();
    EXPECT_THAT(texts(), ElementsAre("Line 2"));
}

TEST_F(ReaderControlsTest, TheBackKeyDuringARevealSavesTheNextLineAndClosingFinishesTheReveal) {
    begin({{longText}, {"Next"}});
    frames(5);
    back();
    EXPECT_EQ(store().getString(key::savedLine), "1");
    seconds(1);
    EXPECT_FALSE(isDialogueWhole()) << "the question stops the reveal";
    // Closing reads on only from a whole line; one stopped halfway is completed first, and Next
    // needs its own tap.
    back();
    EXPECT_EQ(dialogue(), longText);
    EXPECT_TRUE(isDialogueWhole());
    readOn();
    EXPECT_EQ(dialogue(), "Next");
}

TEST_F(ReaderControlsTest, AQuestionNotToLeaveThePrologueKeepsItsWayToTheLeads) {
    const std::string json = toJson({{"Pro 0"}, {"Pro 1"}});
    replaceResource("kvl/res/language/english/prologue/prologue.json", json);
    // The loop variable hides the fixture's answer(), and "back key" stands for the key, not for a
    // picture.
    for (const std::string answer : {"cloose_btn.png", "back key", "ok_btn.png"}) {
        launchWith(json);
        session->open("Home");
        tapButton("home_prologue.png");
        ASSERT_TRUE(waitForScene("ReadStory"));
        awaitReveal();
        back();
        answer == "back key" ? back() : tapButton(answer);
        if (answer == "ok_btn.png") {
            EXPECT_EQ(sceneName(), "Home");
            EXPECT_FALSE(G_isPrologue);
            continue;
        }
        awaitReveal();
        EXPECT_EQ(dialogue(), "Pro 1") << answer;
        tapPage();
        EXPECT_TRUE(waitForScene("PrologueNextLoading")) << answer;
    }
}

TEST_F(ReaderControlsTest, TheSettingsEndFastForwardForGood) {
    for (const char* leave : {"cloose_btn.png", "story_setting_fast.png"}) {
        readWithMenuBar({{"First"}, {longText}, {.dialogue = "Elsewhere", .background = "harbour.jpg"}, {"Last"}});
        tapButton(fastForward);
        tapButton(settings);
        tapButton(leave);
        // Time enough for fast forward, were it to come back, to run past Last and leave the
        // reader.
        seconds(4);
        EXPECT_EQ(sceneName(), "ReadStory") << leave;
        EXPECT_EQ(g_readSpeedType, ReadMode::Normal) << leave;
        // The new background comes with a new reader, which reads its line and waits.
        EXPECT_EQ(dialogue(), "Elsewhere") << leave;
    }
}

TEST_F(ReaderControlsTest, TheSettingsStayShutUnderTheQuitQuestion) {
    readWithMenuBar(numberedLines(3));
    back();
    tapButton(settings);
    EXPECT_FALSE(showsPicture(thumb));
    back();
    EXPECT_FALSE(showsPicture("ok_btn.png"));
    EXPECT_THAT(texts(), ElementsAre("Line 1"));
}

TEST_F(ReaderControlsTest, TheStandAloneSettingsPopupStoresTheOpacityAndLeadsHome) {
    launchAsReturningPlayer();
    open<ReadStorySettinnLayer>();
    drag(thumbPlace(), thumbPlace() + Vec2{225, 0});
    EXPECT_TRUE(showsText("75%"));
    // The store holds a percentage as text, not the 0 to 255 of the node.
    EXPECT_EQ(store().getString(key::boxOpacity), "75");
    tapButton("story_setting_slow.png");
    EXPECT_EQ(sceneName(), "Home");
}

} // namespace
