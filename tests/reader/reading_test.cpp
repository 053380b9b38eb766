/*
 * Gives the reading scene short scripts made in each test, moves through them by taps, answers and
 * elapsed time, and compares texts, pictures, recorded sounds, scene name and stored values. Tests
 * that start with read find the first line already revealed, while those that start with begin
 * watch or disturb the reveal itself. Several tests loop over devices or scripts and launch again
 * in each round. Script position and chapter live in globals such as g_logCount and
 * currentSelectChapter, so they are checked next to what is on screen.
 */
#include "reader/reader_test.h"
#include "support/emoji.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReadingTest : public ReaderTest {};

TEST_F(ReadingTest, TapsPlayAScriptWithItsStagingToTheInterlude) {
    // The first element gives its fields by position: dialogue, speaker, background, figures,
    // music, sound. The second is never shown as a line of its own, as one readOn leads from the
    // greeting to "Me.". Its background is taken over all the same, but neither its music nor
    // gull.mp3 is heard.
    read({
        {"Hello, [NAME].", "Renzo", "cafe.jpg", "renzo_calm.png", "tender.mp3", "door.mp3"},
        {.dialogue = "", .background = "harbour.jpg", .music = "lanterns.mp3", .sound = "gull.mp3"},
        {.dialogue = "Me.", .speaker = "[NAME]", .background = "cafe.JPG", .music = "tender.mp3"},
        {.dialogue = "Alone.", .speaker = "voice-over", .figures = "[NA]", .music = "lanterns.mp3"},
    });
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Renzo", "Hello, Ada Lane."));
    EXPECT_TRUE(showsPicture("cafe.jpg"));

    readOn();
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Ada Lane", "Me."));
    // The third element names cafe.JPG, yet the harbour stays, and Renzo stays too because the
    // element names no figures.
    EXPECT_TRUE(showsPicture("harbour.jpg"));
    EXPECT_TRUE(showsPicture("renzo_calm.png"));

    readOn();
    EXPECT_THAT(texts(), ElementsAre("Alone."));
    EXPECT_FALSE(showsPicture("story_chapter_name_black.png"));
    EXPECT_FALSE(showsPicture("renzo_calm.png"));
    // tender.mp3 is listed once although two shown elements name it: music that is already playing
    // isn't started again.
    EXPECT_THAT(soundsPlayed(), ElementsAre("tender.mp3", "door.mp3", "lanterns.mp3"));

    tapPage();
    // The tap after the last line starts the scene change at once, and by then the chapter has
    // already moved on to 2.
    EXPECT_TRUE(director().inTransition());
    EXPECT_EQ(sceneName(), "NextChapterLoading");
    EXPECT_EQ(currentSelectChapter, 2);
    EXPECT_THAT(missingResources(), IsEmpty());
}

TEST_F(ReadingTest, AnEmojiInTheNameShowsInColourInTheDialogueAndTheSpeakerBox) {
    launchWith(toJson({{.dialogue = "Hello, [NAME].", .speaker = "[NAME]", .background = "cafe.jpg"}}));
    // The name has to be stored before the scene opens and fills the markers. Only the first name
    // is replaced, so the last name is still Lane.
    store().setString(key::firstName, nameWithEmoji);
    open<ReadStory>();
    awaitReveal();
    const std::string name = nameWithEmoji + std::string(" Lane");
    for (const std::string& text : {"Hello, " + name + ".", name}) {
        const auto shown = findText(text);
        ASSERT_TRUE(shown) << text;
        // Finding the text proves only that a label holds it. The yellow pixels inside its box
        // prove that the emoji is drawn in colour.
        EXPECT_GT(yellowPixels(session->colorsIn(shown->box)), 200) << text;
    }
}

TEST_F(ReadingTest, FiguresStandAtThePlacesOfTheLayout) {
    struct Case {
        Device device;
        std::string figures;
        std::vector<float> places;
        float scale;
    };
    const std::string two = "renzo_calm.png,renzo_calm.png", three = two + ",renzo_calm.png";
    // On the tablet two figures take the outer two of the three places, 512 and 1536, while on the
    // phone two and three figures share no place. A third figure also makes all of them smaller,
    // from 0.85 to 0.75 or from 1.5 to 1.3.
    for (const auto& [device, figures, places, scale] : std::vector<Case>{
             {{}, two, {385.4f, 830}, 0.85f},
             {{}, three, {207.5f, 667, 963.4f}, 0.75f},
             {{tabletScreen}, two, {512, 1536}, 1.5f},
             {{tabletScreen}, three, {512, 1024, 1536}, 1.3f},
         }) {
        read({{.dialogue = "Here.", .figures = figures}}, device);
        std::vector<float> found;
        for (const drive::Sight& figure : pictures("renzo_calm.png")) {
            found.push_back(figure.box.centre().x);
            EXPECT_EQ(figure.node->scale.x, scale);
        }
        // Pointwise compares in order and also fails when the counts differ, so a figure that is
        // missing or drawn twice is noticed.
        EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.1f), places));
    }
}

TEST_F(ReadingTest, TheNameBoxStretchesOnlyForANameWiderThanItself) {
    const std::string wideName(24, 'W');
    read({{"Hello.", wideName}, {"Hello.", "Nami"}});
    // The box is looked up anew at each call, because its width and scale change with the speaker.
    const auto nameBox = [&] { return pictures("story_chapter_name_black.png").at(0); };
    // The box becomes one and a half times as wide as the name: a name 400 wide gets a box of 600.
    EXPECT_NEAR(nameBox().box.width, 1.5f * findText(wideName).value().box.width, 0.1);
    readOn();
    // A scale of exactly 1 shows that the stretch for the wide name doesn't carry over to the next
    // speaker.
    EXPECT_EQ(nameBox().node->scale.x, 1);
}

TEST_F(ReadingTest, NamesAndDialoguesTakeTheFontAndPlaceOfTheirLayout) {
    struct Case {
        Device device;
        std::string speaker;
        bool isLatin;
        float nameHeight;
        float dialogueSize;
    };
    const std::string wideAccented = std::string(24, 'W') + "é";
    // Hyphen, blank and digit keep a name Latin, but a single é doesn't, even after 24 plain
    // letters. The font follows the name itself, whereas the height and the dialogue size follow
    // screen and language.
    for (const auto& [device, speaker, isLatin, nameHeight, dialogueSize] : std::vector<Case>{
             {{}, "Jean-Luc 2", true, 0.16f, 40},
             {{Device{}.screen, Language::French}, wideAccented, false, 0.18f, 35},
             {{tabletScreen}, "Nami", true, 0.14f, 50},
             {{tabletScreen, Language::Japanese}, "名前", false, 0.14f, 46},
         }) {
        read({{"Hello.", speaker}}, device);
        const Label& name = *layer<ReadStory>()->child<Label>(ReadStory::tagNameLabel);
        EXPECT_EQ(name.font.file, isLatin ? storyFontFile : "") << speaker;
        EXPECT_NEAR(name.position.x, at(0.05f, 0).x, 0.1) << speaker;
        EXPECT_NEAR(name.position.y, at(0, nameHeight).y, 0.1) << speaker;
        const auto& dialogueLabel = dynamic_cast<const Label&>(*row(ReadStory::tagFirstLine).value().node);
        EXPECT_EQ(dialogueLabel.font.size, dialogueSize) << speaker;
        if (speaker == wideAccented) {
            const float boxWidth = pictures("story_chapter_name_black.png").at(0).box.width;
            // For a name 600 wide the box is 1.5 * (600 + 100) = 1050 wide.
            EXPECT_NEAR(boxWidth, 1.5f * (name.size().width + 100), 0.1) << "the system font's name gets 100 more";
        }
    }
}

TEST_F(ReadingTest, RevealsAtTheReadingSpeedAndThenCyclesTheHint) {
    begin({{"A line of a middling length."}});
    frames(10);
    // Ten frames uncover 150 of the row's width, which makes 15 a frame. seen is the uncovered
    // part of the row, so its width grows while the text stays the same.
    EXPECT_NEAR(row(ReadStory::tagFirstLine)->seen.width, 150, 0.1);

    // The hint is awaited first because the half seconds below count from the moment its first
    // picture appears. After the third picture it starts again with the first.
    ASSERT_TRUE(waitUntil([&] { return showsPicture("point_1.png"); }));
    for (const char* picture : {"point_2.png", "point_3.png", "point_1.png"}) {
        seconds(0.5f);
        EXPECT_TRUE(showsPicture(picture)) << picture;
    }
}

TEST_F(ReadingTest, ATapFinishesTheFirstRowButLeavesTheSecond) {
    begin({{longText}, {longText}, {"Short."}});
    frames(5);
    tapPage();
    EXPECT_EQ(dialogue(), longText);
    EXPECT_TRUE(isDialogueWhole());

    // Taps are judged by their distance in time. The one 0.1 seconds after the first is dropped
    // and g_logCount stays 1, while the one at 0.2 seconds counts and leads to the second element,
    // so that the readOn below reaches "Short.".
    seconds(0.1f);
    tapPage();
    EXPECT_EQ(g_logCount, 1) << "a second tap so soon is ignored";

    seconds(0.1f);
    tapPage();
    ASSERT_TRUE(waitUntil([&] { return row(ReadStory::tagSecondLine).has_value(); }));
    readOn();
    EXPECT_EQ(dialogue(), "Short.");
}

TEST_F(ReadingTest, TextWithoutBlanksStaysOnScreen) {
    // There is no blank in this text, so a rule that breaks only at blanks would find no place for
    // a second row. Comparing the whole text also shows that no character is lost at a break.
    const std::string text =
        "那天傍晚渡輪又誤點了，碼頭上卻沒有一個人在意，大家只是望著海面，慢慢等著燈塔亮起來，再各自回家。";
    for (const Size screen : {Device{}.screen, tabletScreen}) {
        read({{text}}, {screen, Language::Chinese});
        EXPECT_EQ(dialogue(), text);
        EXPECT_TRUE(isDialogueWhole());
    }
}

TEST_F(ReadingTest, EachAnswerLeadsToItsOwnLinesAcrossANewBackground) {
    for (const int index : {0, 1, 2}) {
        read({
            {.dialogue = "[A] Tea [B] Coffee [C] Water", .music = "tender.mp3"},
            {longText},
            {.dialogue = "{A}Answer 0", .background = "harbour.jpg"},
            {"{B}Answer 1"},
            {"{C}Answer 2"},
            {"Together."},
        });
        readOn();
        // Going back brings up the question with its answers again, but no sound is recorded
        // although its element names tender.mp3. Each answer keeps the blank before the next
        // marker.
        back();
        EXPECT_THAT(texts(), ElementsAre("A Tea ", "B Coffee ", "C Water"));
        EXPECT_THAT(soundsPlayed(), IsEmpty());

        const int visits = store().getInt(key::readerVisits);
        answer(index);
        // Nobody taps here: a line that is followed by a new background goes on to it by itself.
        // The new background counts as one more visit of the reader.
        ASSERT_TRUE(waitUntil([] { return director().inTransition(); }));
        awaitReveal();
        EXPECT_EQ(store().getInt(key::readerVisits), visits + 1);
        // The harbour belongs to the line of answer A, yet it must also show for B and C. A line
        // of another branch is passed over, but its background is kept.
        EXPECT_TRUE(showsPicture("harbour.jpg"));
        EXPECT_EQ(dialogue(), "Answer " + std::to_string(index));
        readOn();
        EXPECT_EQ(dialogue(), "Together.");
    }
}

TEST_F(ReadingTest, MusicThatANewBackgroundNamesAgainPlaysOn) {
    read({
        {.dialogue = "First", .music = "tender.mp3"},
        {.dialogue = longText, .music = "tender.mp3"},
        {.dialogue = "Elsewhere", .background = "harbour.jpg", .music = "tender.mp3"},
        {.dialogue = "Later", .music = "lanterns.mp3"},
    });
    readOn();
    ASSERT_TRUE(waitUntil([] { return director().inTransition(); }));
    awaitReveal();
    EXPECT_EQ(dialogue(), "Elsewhere");
    readOn();
    // tender.mp3 is named by three elements on both sides of a scene change and still starts only
    // once.
    EXPECT_THAT(soundsPlayed(), ElementsAre("tender.mp3", "lanterns.mp3"));
}

TEST_F(ReadingTest, AnswersStandInTheirButtonsByTheirLength) {
    const std::string wide = "Ask where the cafe is, since the letter said to mind it until she comes back";
    for (const Device& device : {Device{}, Device{tabletScreen}}) {
        const bool isTablet = device.screen == tabletScreen;
        read({{"Well? [A] Tea [B] " + wide}}, device);
        const std::vector<drive::Sight> shown = answers();
        // The assertion has to stop the test here, since shown is indexed below.
        ASSERT_EQ(shown.size(), 2) << "the button of C is hidden";
        // The plate's position is measured against the backdrop, two levels above it.
        const Size backdrop = shown[0].node->parent()->parent()->size();
        for (const auto& [index, height, text, rowFraction] : std::vector<std::tuple<int, float, std::string, float>>{
                 {0, 0.7f, "A Tea ", isTablet ? 0.7f : 0.75f},
                 {1, 0.5f, "B " + wide, 1},
             }) {
            const drive::Sight& plate = shown[index];
            // The label is the last child of its plate. On a plate 800 wide it starts 40 from the
            // left edge and has to end 40 before the right one.
            const auto& label = dynamic_cast<const Label&>(*plate.node->children().back());
            EXPECT_NEAR(plate.node->position.y, height * backdrop.height, 0.1) << text;
            EXPECT_EQ(label.text, text);
            EXPECT_EQ(label.font.size, isTablet ? 50 : 40);
            EXPECT_NEAR(label.position.y, rowFraction * plate.node->size().height, 0.1) << text;
            // It wraps as far from the right of the frame as it starts from the left.
            const float margin = 0.05f * plate.box.width;
            EXPECT_NEAR(label.boxInWindow().x, plate.box.x + margin, 0.1) << text;
            EXPECT_LE(label.boxInWindow().right(), plate.box.right() - margin + 0.1f) << text;
        }
    }
}

TEST_F(ReadingTest, AFirstReadThatEndsTheChapterHandsOverOnce) {
    const std::string backgroundOnLastElement = R"([{"Dialogue":")" + longText + R"("},{"Background_Pic":"cafe.jpg"}])";
    for (const std::string& json : {toJson({}), toJson({{""}}), backgroundOnLastElement}) {
        for (const bool isPrologue : {false, true}) {
            // The same script is put in place of the prologue, so both values of isPrologue play
            // it.
            replaceResource("kvl/res/language/english/prologue/prologue.json", json);
            launchWith(json);
            store().setBool(key::lastReadIsPrologue, false);
            G_isPrologue = isPrologue;
            session->open("Loading");
            // A fixed time, rather than waiting for the scene, leaves room for a second hand-over,
            // which would show as a chapter one too high.
            seconds(6);
            EXPECT_EQ(sceneName(), isPrologue ? "PrologueNextLoading" : "NextChapterLoading") << json;
            EXPECT_EQ(currentSelectChapter, isPrologue ? 1 : 2) << json;
            EXPECT_FALSE(G_isPrologue);
        }
    }
}

TEST_F(ReadingTest, AnUnusableScriptLeadsHome) {
    for (const std::string json : {"", "[{", "{}", "[]", "missing"}) {
        launchWith(json);
        // The file can be removed only after launchWith has written it.
        if (json == "missing") std::filesystem::remove(folder / "resources/kvl/res/language/english/c1/1.json");
        store().setString(key::savedLine, "7");
        testing::internal::CaptureStderr();
        session->open("Loading");
        EXPECT_TRUE(waitForScene("Home")) << json;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("c1/1.json"));
        EXPECT_THAT(soundsPlayed(), ElementsAre("fun_time.mp3"));
        EXPECT_EQ(events().back().kind, drive::Event::Kind::Play);
        EXPECT_EQ(store().getString(key::savedLine), "7");
    }
}

TEST_F(ReadingTest, DamagedElementsAreSilentHoweverMany) {
    // Elements that aren't objects, and an object without dialogue, are passed over. The loop then
    // adds 100,000 more to skip in a row, so a reader that called itself for each one would nest
    // just as deep. A JSON null or number as dialogue is shown as its text.
    std::string json = R"([1, "text", [], {"Character": "Nobody"}, )";
    for (int count = 0; count < 100'000; ++count)
        json += R"({"Dialogue": "", "Character_Pic": "null"},)";
    launchWith(json + R"({"Dialogue": null}, {"Dialogue": 42}, 0])");
    open<ReadStory>();
    awaitReveal();
    EXPECT_EQ(dialogue(), "null");
    readOn();
    EXPECT_EQ(dialogue(), "42");
}

TEST_F(ReadingTest, OddMarkersAndHugeTextsPlayToTheEnd) {
    const std::string huge(100'000, 'W');
    begin({{huge, huge}, {"[C] c [B] b [A] " + huge}, {"é{A}{B}{C}", "] [NAME] é" + huge}, {"{ A"}, {"[B][A]{C}"}});
    // The limit of 20 steps turns a script that never ends into a failed test instead of an
    // endless one. A quarter of a second lies beyond the time in which a second tap is ignored,
    // and drawing in each step puts the huge texts through the renderer as well.
    for (int step = 0; step < 20 && sceneName() == "ReadStory"; ++step) {
        answers().empty() ? tapPage() : answer(0);
        seconds(0.25f);
        director().draw();
    }
    EXPECT_EQ(sceneName(), "NextChapterLoading");
}

} // namespace
