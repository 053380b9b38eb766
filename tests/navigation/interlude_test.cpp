/*
 * Plays the scenes between chapters as a player would, with taps, drags and the back key, and
 * checks where the ways on lead, where pictures sit and what is saved. A test first replaces the
 * stories or scripts it needs, then launches, then picks a lead and opens a scene; replaced
 * stories count only from the next launch. Tests and scenes share the globals
 * currentSelectCharacter, currentSelectChapter and G_rateTagRate. The last tests start from the
 * scene after the prologue and use the same fixture under a second suite name.
 */
#include "navigation/navigation_test.h"
#include "navigation/prologue_next_loading.h"
#include "resources/global_language.h"

namespace {

class InterludeTest : public NavigationTest {
protected:
    // The stories go in first because the launch picks them up. The story at index i belongs to
    // currentSelectCharacter i, counted from 0.
    void launchWith(const std::vector<std::string>& stories) {
        useStories(stories);
        launchAsReturningPlayer();
    }

    // Relies on the two-line scripts of useShortScripts: the name must be showing, and one tap has
    // to be enough to reach the interlude. A failing ASSERT returns from this helper alone, so the
    // calling test goes on.
    void readToTheEnd(const std::string& script) {
        expectReaderOn(script);
        tap(at(0.5f, 0.4f));
        ASSERT_TRUE(waitForScene("NextChapterLoading")) << script;
    }

    bool asksForRating() const { return showsText("Rate Us"); }

    // The middle of each star of a new popup. A star is drawn in the square at the left of its picture.
    std::vector<Vec2> starPlaces() const {
        // Half the height is half the side of that square, so it serves for x as well: a box at x
        // 100 with height 60 gives 130.
        std::vector<Vec2> places;
        for (const drive::Sight& star : pictures("star_grey.png"))
            places.push_back({star.box.x + star.box.height / 2, star.box.centre().y});
        return places;
    }

    // Checks the rating in memory and the lit pictures together, so that neither can change
    // without the other.
    void expectLit(int stars) const {
        EXPECT_EQ(G_rateTagRate, stars);
        EXPECT_EQ(std::ssize(pictures("star.png")), stars);
    }
};

// Both stories have four chapters and two endings, but the second also has a prologue record. The
// chapter numbers the player meets must be the same for both.
TEST_F(InterludeTest, AStoryRunsFromTheChooserThroughBothEndings) {
    useShortScripts({"c2/1", "c2/2", "c2/3", "c2/4", "c2/ending_1", "c2/ending_2"});
    for (const char* story : {"222233", "1222233"}) {
        SCOPED_TRACE(story);
        launchWith({"23", story});
        // Must be set before openChooserAt, which saves the chapter under the name at this index.
        currentSelectCharacter = 1;
        openChooserAt(1);
        tapButton(readPlate);
        for (int chapter = 1; chapter <= 3; ++chapter) {
            readToTheEnd("c2/" + std::to_string(chapter));
            EXPECT_TRUE(showsPicture("number_" + std::to_string(chapter + 1) + ".png"));
            EXPECT_EQ(store().getInt("Shion Aoyagi"), chapter + 1);
            // The popup is due after chapter 3. It has an ok_btn.png of its own, which sends the
            // rating, so it is closed before the scene's button is tapped.
            ASSERT_EQ(asksForRating(), chapter == 3);
            if (chapter == 3) tapButton("cloose_btn.png");
            tapButton("ok_btn.png");
        }
        readToTheEnd("c2/4");
        EXPECT_FALSE(showsPicture(readPlate) || showsPicture("ok_btn.png") || showsPicture("chapter.png"));
        tapButton("ending1.png");
        readToTheEnd("c2/ending_1");
        tapButton("ending2.png");
        readToTheEnd("c2/ending_2");
        EXPECT_TRUE(showsPicture("ending1.png"));
        // After the last ending the saved number is one less than the count of records: 5 for
        // "222233" and 6 for "1222233".
        EXPECT_EQ(store().getInt("Shion Aoyagi"), std::ssize(std::string(story)) - 1);
    }
}

TEST_F(InterludeTest, EveryLeadOfTheShippedStoryRunsFromTheChooserThroughBothEndings) {
    std::vector<std::string> scripts;
    for (const char* lead : {"c1/", "c2/", "c3/", "c4/"}) {
        for (const char* name : {"1", "2", "3", "4", "ending_1", "ending_2"})
            scripts.push_back(std::string(lead) + name);
    }
    useShortScripts(scripts);
    launchAsReturningPlayer();
    for (std::size_t lead = 0; lead < headPictures.size(); ++lead) {
        SCOPED_TRACE(leadNames.at(lead));
        const std::string folder = "c" + std::to_string(lead + 1) + "/";
        open<ChooseStory>();
        tap(boxOf(headPictures.at(lead)).centre());
        finishSlide();
        tapButton(readPlate);
        for (int chapter = 1; chapter <= 4; ++chapter) {
            readToTheEnd(folder + std::to_string(chapter));
            // When the popup comes up is left open here. If it does, the back key closes it and
            // the interlude stays.
            if (asksForRating()) back();
            // After chapter 4 the endings take the place of a next chapter.
            if (chapter < 4) tapButton("ok_btn.png");
        }
        tapButton("ending1.png");
        readToTheEnd(folder + "ending_1");
        tapButton("ending2.png");
        readToTheEnd(folder + "ending_2");
        EXPECT_TRUE(showsPicture("ending1.png"));
    }
}

TEST_F(InterludeTest, EachDigitOfTheNumberIsAPicture) {
    // 123 chapters and two endings, so 123 is still the number of a chapter.
    launchWith({std::string(123, '2') + "33"});
    const std::pair<int, std::vector<float>> cases[]{{1, {0.5f}}, {12, {0.47f, 0.53f}}, {123, {0.44f, 0.5f, 0.56f}}};
    for (const auto& [number, places] : cases) {
        openInterludeAfter(number - 1);
        for (std::size_t digit = 0; digit < places.size(); ++digit) {
            // In 1, 12 and 123 each digit is its index plus one, so the index names the picture:
            // the last digit of 123 has index 2 and is number_3.png. No digit repeats, so the
            // first match is the right one.
            const Vec2 centre = boxOf("number_" + std::to_string(digit + 1) + ".png").centre();
            EXPECT_NEAR(centre.x, at(places[digit], 0).x, 0.1) << number;
            EXPECT_NEAR(centre.y, at(0, 0.45f).y, 0.1) << number;
        }
    }
}

TEST_F(InterludeTest, InEveryLanguageTheCaptionSitsOnAPlateThatAnswersToItsRim) {
    for (const Size screen : {Device{}.screen, tabletScreen}) {
        for (const Language language : allLanguages) {
            launchAsReturningPlayer({screen, language});
            openInterludeAfter(1);
            expectOnPlate(GlobalLanguage::getCurrentChapter("2"));
            // English and French have the number lower down, at 0.45, and the other three
            // languages have it at 0.6.
            const bool numberInHeading = language != Language::English && language != Language::French;
            EXPECT_NEAR(boxOf("number_2.png").centre().y, at(0, numberInHeading ? 0.6f : 0.45f).y, 0.1);
        }
        // Tapped after the language loop because the tap leaves the interlude. y grows upward, so
        // top() - 5 lies inside the plate, near its upper right corner.
        const Rect plate = boxOf(readPlate);
        tap({plate.right() - 5, plate.top() - 5});
        EXPECT_EQ(sceneName(), "ReadStory");
    }
}

TEST_F(InterludeTest, OffersOnlyWhatHasARecord) {
    // Two chapters with one ending, three chapters without an ending, and a lead with no records.
    launchWith({"223", "222", ""});
    openInterludeAfter(2);
    EXPECT_TRUE(showsPicture("ending1.png"));
    EXPECT_FALSE(showsPicture("ending2.png"));

    currentSelectCharacter = 1;
    openInterludeAfter(1);
    EXPECT_TRUE(showsText("Read Chapter 2"));
    EXPECT_FALSE(showsPicture("number_2.png") || showsPicture("ending1.png"));

    currentSelectCharacter = 2;
    openInterludeAfter(0);
    // Without records the OK button leads nowhere, and the back button is the way out.
    tapButton("ok_btn.png");
    EXPECT_EQ(sceneName(), "NextChapterLoading");
    tapButton("back_btn.png");
    EXPECT_EQ(sceneName(), "Home");
}

TEST_F(InterludeTest, TheRatingPopupBlocksTheSceneUntilTheBackKeyClosesIt) {
    launchWith({"22233", fiveChapters});
    // After chapter 3 the first story has its endings ahead and the second has chapter 4, so both
    // kinds of way on are tried under the popup.
    const std::pair<int, const char*> cases[]{{0, "ending2.png"}, {1, readPlate}};
    for (const auto& [lead, wayOn] : cases) {
        currentSelectCharacter = lead;
        openInterludeAfter(3);
        // This tap and the next land 5 units inside a corner of a button, and would leave the
        // scene if the popup let them through.
        tap({boxOf(wayOn).x + 5, boxOf(wayOn).y + 5});
        tap({boxOf("back_btn.png").right() - 5, boxOf("back_btn.png").top() - 5});
        ASSERT_TRUE(asksForRating());

        back();
        EXPECT_FALSE(asksForRating());
        EXPECT_EQ(sceneName(), "NextChapterLoading");
        back();
        EXPECT_EQ(sceneName(), "Home");
    }
}

TEST_F(InterludeTest, StarsLightUnderTheFingerButNotOnceParked) {
    for (const Device& device : {Device{}, Device{.screen = tabletScreen}}) {
        launchAsReturningPlayer(device);
        openInterludeAfter(3);
        // Taken while the stars are grey, since a lit star is drawn with star.png. The places are
        // needed again after the popup has closed.
        const std::vector<Vec2> stars = starPlaces();
        ASSERT_EQ(stars.size(), 5u);
        EXPECT_NEAR(stars[2].x, at(0.5f, 0).x, 2);
        // 80 units above a star is a miss, while 35 units to either side is still a hit.
        tap(stars[2] + Vec2{0, 80});
        expectLit(0);
        for (int star = 0; star < 5; ++star) {
            for (const float aside : {-35.0f, 35.0f}) {
                tap(stars[star] + Vec2{aside, 0});
                expectLit(star + 1);
            }
        }
        // Five stars are lit by now. The drag starts on the fourth and ends on the second, so the
        // rating has to follow the finger down to 2.
        drag(stars[3], stars[1]);
        expectLit(2);

        tapButton("cloose_btn.png");
        // The place of the fifth star: a popup that still listened would raise the rating to 5.
        tap(stars[4]);
        EXPECT_EQ(G_rateTagRate, 2);
        EXPECT_THAT(hostCalls("sendEmail"), testing::IsEmpty());
    }
}

TEST_F(InterludeTest, FewStarsLeadToTheMailAndMoreToTheStore) {
    launchAsReturningPlayer();
    // 0 comes right after 5 to show that a new popup starts without stars. A rating of 5 left over
    // would lead to the store instead of the mail.
    for (const int stars : {5, 0, 2, 3}) {
        SCOPED_TRACE(stars);
        openInterludeAfter(3);
        if (stars > 0) tap(starPlaces().at(stars - 1));
        forgetEvents();
        // The rating call leaves only a line in the log.
        engine::setVerboseLog(true);
        testing::internal::CaptureStderr();
        tapButton("ok_btn.png");
        const std::string log = testing::internal::GetCapturedStderr();
        engine::setVerboseLog(false);

        // The border lies between 2 and 3: two stars send one mail, three write this line and send
        // none.
        EXPECT_EQ(log.find("android进入打分") != std::string::npos, stars >= 3);
        const auto mails = hostCalls("sendEmail");
        ASSERT_EQ(mails.size(), stars < 3 ? 1u : 0u);
        // To the support address.
        for (const auto& mail : mails)
            EXPECT_EQ(mail.at(1), EMAIL_ADDRESS);
        EXPECT_FALSE(asksForRating());
        EXPECT_EQ(sceneName(), "NextChapterLoading");
    }
}

using AfterPrologueTest = InterludeTest;

TEST_F(AfterPrologueTest, APortraitLeadsToThatLeadsFirstChapter) {
    useShortScripts({"c1/1", "c2/1", "c3/1", "c4/1"});
    launchAsReturningPlayer();
    const std::pair<const char*, const char*> cases[]{{"renzo_prologue.png", "c1/1"},
                                                      {"shion_prologue.png", "c2/1"},
                                                      {"itsuki_prologue.png", "c3/1"},
                                                      {"takuro_prologue.png", "c4/1"}};
    for (const auto& [portrait, script] : cases) {
        open<PrologueNextLoading>();
        tapButton(portrait);
        ASSERT_TRUE(waitForScene("NextChapterLoading"));
        tapButton("ok_btn.png");
        expectReaderOn(script);
    }
}

TEST_F(AfterPrologueTest, IgnoresLeadsWithoutAStoryAndTheBackKey) {
    launchWith({"23", ""});
    // Set to true so that the last check can tell that leaving by the button clears it.
    store().setBool(key::lastReadIsPrologue, true);
    open<PrologueNextLoading>();
    // Shion is the second lead, whose story is empty. Takuro would be the fourth, and only two
    // leads exist here.
    tapButton("shion_prologue.png");
    tapButton("takuro_prologue.png");
    back();
    EXPECT_EQ(sceneName(), "PrologueNextLoading");
    tapButton("back_btn.png");
    EXPECT_EQ(sceneName(), "Home");
    EXPECT_FALSE(store().getBool(key::lastReadIsPrologue));
}

TEST_F(AfterPrologueTest, DetailsOpensTheChooser) {
    // The same place can hit on one screen and miss on the other: 0.65 opens the chooser on the
    // tablet but not on the default screen.
    const struct {
        Size screen;
        float x;
        bool opens;
    } cases[]{{Device{}.screen, 0.5f, true},
              {Device{}.screen, 0.65f, false},
              {tabletScreen, 0.65f, true},
              {tabletScreen, 0.37f, false}};
    for (const auto& [screen, x, opens] : cases) {
        launchAsReturningPlayer({screen});
        open<PrologueNextLoading>();
        tap(at(x, 0.1f));
        EXPECT_EQ(sceneName(), opens ? "ChooseStory" : "PrologueNextLoading") << x;
    }
}

} // namespace
