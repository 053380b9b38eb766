/*
 * Checks which script the reader opens and at which line. The scripts are replaced by ones whose
 * lines name their file, so the dialogue alone tells what was loaded. A place gets into the store
 * either by leaving a reader or by writing the keys directly, and resume then takes it up from
 * Home after a fresh launch.
 */
#include "reader/reader_test.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;

const std::string english = "kvl/res/language/english/";

class ReadingPlaceTest : public ReaderTest {
protected:
    // Each script's lines name it: "c1/2 line 0".
    void SetUp() override {
        for (const std::string name : {"prologue/prologue", "c1/1", "c1/2", "c3/4", "c3/ending_1", "c3/ending_2"})
            replaceResource(english + name + ".json", toJson({{name + " line 0"}, {name + " line 1"}}));
    }

    void resume() {
        session->open("Home");
        forgetEvents();
        tapButton("home_resume.png");
        // A failed ASSERT ends this helper and not the test that called it.
        ASSERT_TRUE(waitForScene("ReadStory"));
        awaitReveal();
    }
};

TEST_F(ReadingPlaceTest, TheSelectionAndTheStoreDecideTheScript) {
    struct Case {
        int chapter;
        int visits;
        bool lastReadWasPrologue;
        std::string script;
    };
    for (const auto& [chapter, visits, lastReadWasPrologue, script] : std::vector<Case>{
             {0, 3, false, "prologue/prologue"},
             {4, 3, false, "c3/4"},
             {5, 3, false, "c3/ending_1"},
             {6, 3, false, "c3/ending_2"},
             {4, 0, false, "prologue/prologue"},
             {4, 3, true, "prologue/prologue"},
         }) {
        launchAsReturningPlayer();
        // The lead counts from 0 and the folders from 1, so 2 reads from c3.
        currentSelectCharacter = 2;
        currentSelectChapter = chapter;
        store().setInt(key::readerVisits, visits);
        store().setBool(key::lastReadIsPrologue, lastReadWasPrologue);
        open<ReadStory>();
        awaitReveal();
        EXPECT_EQ(dialogue(), script + " line 0");
        // Choosing chapter 0 leaves the flag alone, as the first case shows; it is a store without
        // visits that turns it on.
        EXPECT_EQ(store().getBool(key::lastReadIsPrologue), lastReadWasPrologue || visits == 0);
    }
}

TEST_F(ReadingPlaceTest, ASavedPlaceIsReportedAndComesBackAfterALaunch) {
    TestServer server;
    read(
        {
            {.dialogue = "First", .background = "cafe.jpg", .music = "tender.mp3"},
            {"[A] Tea [B] Coffee"},
            {"{A}Tea"},
            {"{B}Coffee"},
            {"{A}More tea"},
            {"{B}More coffee"},
        },
        {.server = server.origin()});
    readOn();
    answer(1);
    awaitReveal();
    tapButton("story_sign_out.png");
    settle();
    const auto reports = server.requests("/RecordProgress");
    ASSERT_EQ(reports.size(), 1);
    // The saved line is one past the line on show: Coffee is entry 3, so 4 goes out, and resuming
    // brings Coffee back.
    EXPECT_THAT(reports[0].fields, testing::IsSupersetOf(TestServer::Fields{
                                       {"character_story_id", "0"}, {"chapter_id", "1"}, {"line_id", "4"}}));
    tapButton("ok_btn.png");
    EXPECT_EQ(sceneName(), "Home");
    EXPECT_EQ(soundsPlayed().back(), "fun_time.mp3");

    launchAsReturningPlayer();
    resume();
    EXPECT_EQ(dialogue(), "Coffee");
    EXPECT_TRUE(showsPicture("cafe.jpg"));
    EXPECT_THAT(soundsPlayed(), ElementsAre("tender.mp3"));
    readOn();
    // The given answer comes back with the place, or More tea would be next.
    EXPECT_EQ(dialogue(), "More coffee");
}

TEST_F(ReadingPlaceTest, MusicThatTheResumedLineNamesIsNotStartedAgain) {
    read({{.dialogue = "First", .music = "tender.mp3"}, {.dialogue = "Second", .music = "lanterns.mp3"}, {"Third"}});
    readOn();
    back();
    launchAsReturningPlayer();
    resume();
    EXPECT_EQ(dialogue(), "Second");
    readOn();
    EXPECT_EQ(dialogue(), "Third");
    // The first track must not sound on the way to the saved line, and Third must not start the
    // second one again.
    EXPECT_THAT(soundsPlayed(), ElementsAre("lanterns.mp3"));
}

TEST_F(ReadingPlaceTest, NeitherANewBackgroundNorTheNextChapterGoesBackToTheSavedPlace) {
    // Lines that all name their music keep the reader resuming.
    read({
        {.dialogue = "First", .music = "tender.mp3"},
        {.dialogue = longText, .music = "tender.mp3"},
        {.dialogue = "Elsewhere", .background = "harbour.jpg", .music = "tender.mp3"},
    });
    back();
    launchAsReturningPlayer();
    resume();
    readOn();
    awaitReveal();
    EXPECT_EQ(dialogue(), "Elsewhere");

    readOn();
    tapButton("ok_btn.png");
    ASSERT_TRUE(waitForScene("ReadStory"));
    EXPECT_EQ(dialogue(), "c1/2 line 0");
}

TEST_F(ReadingPlaceTest, APlaceOutsideTheDataIsBroughtWithinIt) {
    for (const auto& [character, chapter, line, shown] : std::vector<std::array<std::string, 4>>{
             {"2", "4", "2", "c3/4 line 1"},
             {"2", "4", "3", "c3/4 line 0"},
             {"2", "4", "2147483647", "c3/4 line 0"},
             {"2", "4", "-2147483648", "c3/4 line 0"},
             {"4", "2", "2", "c1/2 line 1"},
             {"-1", "2", "two", "c1/2 line 0"},
             {"2", "99", "1", "c3/ending_1 line 0"},
             {"2", "-3", "1", "prologue/prologue line 0"},
         }) {
        launchAsReturningPlayer();
        store().setString(key::savedCharacter, character);
        store().setString(key::savedChapter, chapter);
        store().setString(key::savedLine, line);
        resume();
        EXPECT_EQ(dialogue(), shown) << character << ", " << chapter << ", " << line;
    }
}

} // namespace
