/*
 * Plays the chapter chooser as a player would: picks a lead, moves the row of chapters, reads the
 * caption and opens the story. The row, the global selection and the stored progress have to agree
 * after each move, which expectMarked() checks together. Tests set up stories and stored values
 * before they open the scene, and call finishSlide() where the row must have come to rest. Numbers
 * run from 0 for a prologue through the five chapters to 6 and 7 for the two endings.
 */
#include "navigation/characters_layer.h"
#include "navigation/navigation_test.h"
#include "net/network_tool.h"
#include "resources/global_language.h"

namespace {

constexpr const char* tutorialHand = "tutorial_hand.png";

class ChooserTest : public NavigationTest {
protected:
    // Takes one text for each lead, in the order of headPictures. Leads beyond the end of the list
    // have no head on the screen.
    void openWith(const std::vector<std::string>& stories, int chapter = 0) {
        useStories(stories);
        launchAsReturningPlayer();
        openChooserAt(chapter);
    }

    void pickLead(int lead) {
        tap(boxOf(headPictures.at(lead)).centre());
        finishSlide();
    }

    void tapStrip(float x) { tap({x, 50}); }

    // The row, the selection and the stored progress all agree on this item.
    void expectMarked(int number, const std::string& item) {
        const auto sight = findText(item);
        // The box below may be read only if the text was found. A failed ASSERT leaves just this
        // helper, and the test that called it goes on.
        ASSERT_TRUE(sight) << item;
        EXPECT_NEAR(sight->box.centre().x, boxOf("indicator.png").centre().x, 1.5) << item;
        EXPECT_EQ(currentSelectChapter, number);
        EXPECT_EQ(store().getInt(leadNames.at(currentSelectCharacter)), number);
    }
};

TEST_F(ChooserTest, EachLeadHasTheirOwnTitleFrameAndProgress) {
    for (const Device& device : {Device{}, Device{.screen = tabletScreen}}) {
        launchAsReturningPlayer(device);
        // Progress is stored under the lead's name, and this one is lead 2: picking that head must
        // bring up chapter 3 while lead 0 stays at 1.
        store().setInt("Itsuki", 3);
        openChooserAt(0);
        expectMarked(1, "Chapter 1");

        pickLead(2);
        EXPECT_TRUE(showsPicture("choose_role_itsuki.png"));
        ASSERT_EQ(pictures("choose_chapter_box.png").size(), 1u);
        EXPECT_TRUE(boxOf("choose_chapter_box.png").contains(boxOf("role_itsuki.png").centre()));
        EXPECT_EQ(pictures("indicator.png").size(), 1u);
        expectMarked(3, "Chapter 3");

        pickLead(0);
        expectMarked(1, "Chapter 1");
        EXPECT_THAT(missingResources(), testing::IsEmpty());
    }
}

TEST_F(ChooserTest, ADragSettlesOnAnItem) {
    // Every case starts at item 2. The choice tips between 118 and 119 points to the left and
    // between 129 and 130 to the right, and drags far beyond the row stop at its first or last
    // item.
    const struct {
        float distance;
        int number;
        const char* item;
    } cases[]{
        {-4, 2, "Chapter 2"},  {-118, 2, "Chapter 2"}, {-119, 3, "Chapter 3"}, {129, 2, "Chapter 2"},
        {130, 1, "Chapter 1"}, {2000, 1, "Chapter 1"}, {-620, 5, "Chapter 5"}, {-5000, 7, "Ending 2"},
    };
    openWith({fiveChapters});
    for (const auto& [distance, number, item] : cases) {
        SCOPED_TRACE(distance);
        openChooserAt(2);
        drag({700, 50}, {700 + distance, 50});
        finishSlide();
        expectMarked(number, item);
    }
    EXPECT_TRUE(showsText("Read ending 2"));

    // Begins in the middle of the screen, away from the strip, and so must leave the last case's
    // item marked.
    drag(at(0.4f, 0.5f), at(0.9f, 0.5f));
    finishSlide();
    expectMarked(7, "Ending 2");
}

TEST_F(ChooserTest, ATapBringsItsItemUnderTheMarker) {
    // With item 2 under the marker near x = 720 and items 250 apart, 970 lies on item 3 and 1220
    // on item 4. At 230 there is no item, and the first one is taken.
    const std::pair<float, int> cases[]{{720, 2}, {800, 3}, {906, 3}, {1220, 4}, {470, 1}, {230, 1}};
    openWith({fiveChapters});
    for (const auto& [x, number] : cases) {
        SCOPED_TRACE(x);
        openChooserAt(2);
        tapStrip(x);
        finishSlide();
        expectMarked(number, "Chapter " + std::to_string(number));
        EXPECT_TRUE(showsText("Read Chapter " + std::to_string(number)));
    }
}

TEST_F(ChooserTest, FivePointsOfMovementMakeASwipeOfATap) {
    openWith({fiveChapters}, 2);
    // Five points make a swipe too short to leave item 2. The same touch with four is a tap on the
    // item at 970, which is chapter 3.
    drag({970, 50}, {975, 50});
    finishSlide();
    expectMarked(2, "Chapter 2");
    drag({970, 50}, {974, 50});
    finishSlide();
    expectMarked(3, "Chapter 3");
}

TEST_F(ChooserTest, WhileATapMovesTheRowOnlySwipesAndTapsAtAnEndCount) {
    openWith({fiveChapters}, 2);
    // The row is on its way to chapter 3 when the next two taps come, so both are ignored.
    tapStrip(970);
    tapStrip(1220);
    tapStrip(600);
    finishSlide();
    expectMarked(3, "Chapter 3");

    tapStrip(970);
    // Also comes while the row moves, but beyond its first item, and so sends it back to chapter
    // 1.
    tapStrip(230);
    finishSlide();
    expectMarked(1, "Chapter 1");

    tapStrip(970);
    swipe(-5000);
    expectMarked(7, "Ending 2");
}

TEST_F(ChooserTest, TheReadButtonOpensWhatItsCaptionNamesEvenBeforeTheRowHasArrived) {
    useShortScripts({"c1/3"});
    openWith({fiveChapters}, 2);
    // No finishSlide() here: the selection and the caption change at once, while the row is still
    // sliding.
    tapStrip(800);
    ASSERT_TRUE(showsText("Read Chapter 3"));
    tapButton(readPlate);
    EXPECT_EQ(sceneName(), "Loading");
    expectReaderOn("c1/3");
}

TEST_F(ChooserTest, ThePickedChapterOpensAtItsFirstLineWhateverWasSaved) {
    openWith({fiveChapters, fiveChapters}, 1);
    // All that follows is left over from another reading, of lead 1 at chapter 2. The picked
    // chapter must replace it, with the log back at 1 and the resume flags without effect.
    store().setString(key::savedCharacter, "1");
    store().setString(key::savedChapter, "2");
    store().setString(key::savedLine, "5");
    store().setBool(key::lastReadIsPrologue, true);
    G_isResumeGame = true;
    isFirst = false;
    g_logCount = 4;

    tapButton(readPlate);
    ASSERT_TRUE(waitForScene("ReadStory"));
    EXPECT_EQ(currentSelectCharacter, 0);
    EXPECT_EQ(currentSelectChapter, 1);
    EXPECT_EQ(g_logCount, 1);
    EXPECT_FALSE(store().getBool(key::lastReadIsPrologue));
}

TEST_F(ChooserTest, OnlyALeadWithAPrologueRecordOffersThePrologue) {
    useShortScripts({"prologue/prologue"});
    openWith({fiveChapters, fiveChaptersWithPrologue});
    EXPECT_FALSE(showsText("Prologue"));

    // With a prologue the row starts at number 0, so this lead opens there and not at chapter 1.
    pickLead(1);
    expectMarked(0, "Prologue");
    swipe(-5000);
    expectMarked(7, "Ending 2");
    swipe(5000);
    expectOnPlate("Read Prologue");
    tapButton(readPlate);
    EXPECT_TRUE(g_thisChactersHavePro);
    expectReaderOn("prologue/prologue");
}

TEST_F(ChooserTest, StoredProgressOutsideTheStoryIsBroughtBack) {
    openWith({fiveChapters}, 99);
    // Too high a number goes to the first ending, 6, and not to the last item, 7.
    expectMarked(6, "Ending 1");
    openChooserAt(-3);
    EXPECT_EQ(currentSelectChapter, 0);
    EXPECT_TRUE(showsText("Read Prologue"));
}

TEST_F(ChooserTest, OddDataShowsWhatItCanAndTheWayHomeWorks) {
    const std::vector<std::string> cases[]{{}, {""}, {"", "2", "3", "9", "23"}};
    for (const auto& stories : cases) {
        SCOPED_TRACE(stories.size());
        // Step "0" also asks for the tutorial, so the overlay meets the odd data too.
        useStories(stories, "0");
        launchAsReturningPlayer();
        // For the first two cases this selects a lead that has no story at all.
        currentSelectCharacter = 4;
        open<ChooseStory>();
        for (std::size_t lead = 0; lead < headPictures.size(); ++lead)
            EXPECT_EQ(showsPicture(headPictures[lead]), lead < stories.size());

        drag({250, 50}, {900, 50});
        // With nothing proper to read, neither the strip nor the button may leave the scene.
        tapStrip(250);
        tapButton(readPlate);
        EXPECT_EQ(sceneName(), "ChooseStory");
        tapButton("home_btn.png");
        EXPECT_EQ(sceneName(), "Home");
    }
}

TEST_F(ChooserTest, EveryCaptionSitsOnTheReadButton) {
    useStories({fiveChaptersWithPrologue});
    for (const Size screen : {Device{}.screen, tabletScreen}) {
        // Captions differ in length from language to language, so each is measured on both
        // screens. The swipes go to the last item, to the prologue and then one item on, as 250
        // points is one step.
        for (const Language language : allLanguages) {
            launchAsReturningPlayer({screen, language});
            openChooserAt(1);
            expectOnPlate(GlobalLanguage::getCurrentChapter("1"));
            swipe(-5000);
            expectOnPlate(GlobalLanguage::readEnding("2"));
            swipe(5000);
            expectOnPlate("Read Prologue");
            swipe(-250);
            expectOnPlate(GlobalLanguage::getCurrentChapter("1"));
        }
    }
}

TEST_F(ChooserTest, TheFirstVisitsTutorialYieldsToATouchThatStillCounts) {
    launch();
    // Not launched as a returning player, so that the tutorial is still due.
    store().setInt(key::homeVisits, 1);
    openChooserAt(0);
    EXPECT_FALSE(showsPicture(readPlate));
    EXPECT_EQ(networkTool->UserInfo.steps, "5");
    EXPECT_EQ(store().getInt(key::chooserVisits), 1);

    const float handX = boxOf(tutorialHand).x;
    // The hand moves left and is back where it began after four seconds in all, which shows that
    // its movement repeats.
    seconds(1);
    EXPECT_LT(boxOf(tutorialHand).x, handX - 50);
    seconds(3);
    EXPECT_NEAR(boxOf(tutorialHand).x, handX, 0.01);

    // One touch does two things: it closes the overlay and still moves the row on by an item.
    swipe(-250);
    EXPECT_FALSE(showsPicture(tutorialHand));
    expectMarked(2, "Chapter 2");
    EXPECT_TRUE(showsText("Read Chapter 2"));
    EXPECT_EQ(store().getInt(key::homeVisits), 2);

    open<ChooseStory>();
    EXPECT_FALSE(showsPicture(tutorialHand));
}

TEST_F(ChooserTest, TheTutorialStepCanAskForTheOverlayAgain) {
    // The server's step is text and may even be "null". Three of these values bring the overlay
    // back for a returning player, and "3" does not.
    const std::pair<const char*, bool> cases[]{{"0", true}, {"null", true}, {"7", true}, {"3", false}};
    for (const auto& [steps, shown] : cases) {
        useStories({"23", fiveChapters}, steps);
        launchAsReturningPlayer();
        currentSelectCharacter = 1;
        openChooserAt(5);
        EXPECT_EQ(showsPicture(tutorialHand), shown) << steps;
        // The hint would lie over the read button's caption.
        EXPECT_NE(showsPicture(readPlate), shown) << steps;
        // The overlay's strip is as long as the selected lead's story, not the first's.
        expectMarked(5, "Chapter 5");
        // Closes the overlay where there is one and changes nothing where there is none, so the
        // button shows in every case.
        tap(at(0.5f, 0.5f));
        EXPECT_TRUE(showsPicture(readPlate)) << steps;
        back();
        EXPECT_EQ(sceneName(), "Home");
    }
}

TEST_F(ChooserTest, UnlockRecordsFlagEndingsUpToTheFirstThatIsFlagged) {
    launchAsReturningPlayer();
    // Lead 1 gets both entries with endings, b and c, but not a, which has chapters alone. For
    // lead 2 the flag set beforehand on d ends the search before e. f has endings but no unlock
    // record, and g has a record but a lead that does not exist.
    const struct {
        const char *id, *lead, *chapters;
        bool flagged;
    } catalogue[]{
        {"a", "1", "1,2,3", false}, {"b", "1", "e1", true},     {"c", "1", "4,e2", true}, {"d", "2", "e1", true},
        {"e", "2", "e2", false},    {"f", "3", "e1,e2", false}, {"g", "99", "e1", false},
    };
    networkTool->chapterPriceList.clear();
    for (const auto& entry : catalogue) {
        networkTool->chapterPriceList.push_back(
            {{"id", entry.id}, {"character_story_id", entry.lead}, {"chapter_id", entry.chapters}});
    }
    // The empty record stands between the others to show that it does not stop them from being
    // handled.
    networkTool->unlockList = {{{"character_id", "99"}}, {}, {{"character_id", "1"}}, {{"character_id", "2"}}};
    store().setBool(key::commodity("d"), true);

    open<ChooseStory>();
    for (const auto& entry : catalogue)
        EXPECT_EQ(store().getBool(key::commodity(entry.id)), entry.flagged) << entry.id;
}

TEST_F(ChooserTest, ATileOfTheGridOpensTheNumberBelowItsLabel) {
    useShortScripts({"c1/4"});
    launchAsReturningPlayer();
    open<CharactersLayer>();
    const auto tiles = pictures("share_code.png");
    ASSERT_EQ(tiles.size(), 6u);
    // The fifth tile begins a second row, straight below the first.
    EXPECT_EQ(tiles[4].box.x, tiles[0].box.x);

    // A tap at this spot must leave the grid open.
    tap(tiles[0].node->position + Vec2{-25, 10});
    EXPECT_EQ(sceneName(), "CharactersLayer");
    // This is the fifth tile, and it opens number 4, so the script follows the index counted from
    // 0.
    tap(tiles[4].box.centre());
    expectReaderOn("c1/4");
}

} // namespace
