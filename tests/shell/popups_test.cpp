/*
 * Plays the privacy page, the news pager, the list of other apps and the feedback popup through
 * taps and drags, and checks what is seen, logged, sent to the host and asked of a local server. A
 * test sets the server's answers or the news list, opens a popup through its fixture, acts, then
 * reads back. The app's events start afresh with each launch, while the server's list of requests
 * runs on through the whole test. expectTidy() checks the layout of both the news and the app
 * list.
 */
#include "engine/web_view.h"
#include "shell/feedback_layer.h"
#include "shell/shell_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PrivacyPage : public ShellTest {
protected:
    // Needs the home scene. The 0.4 seconds count towards the page's half-minute limit, so a test
    // that then waits 29 seconds stands at about 29.4, and one second more takes it past 30.
    void openPage() {
        tapButton("home_privacy_policy.png");
        settle();
        seconds(0.4f);
    }

    // The sibling of the title.
    const engine::WebView& view() const {
        // Throws when no "Info" label is seen, which also fails the test. The reference points
        // into the live scene, so ask again after anything that may close the page.
        for (const auto& node : findText("Info").value().node->parent()->children()) {
            if (const auto* found = dynamic_cast<const engine::WebView*>(node.get())) return *found;
        }
        throw std::logic_error("no web view");
    }

    bool isSpinning() const { return showsPicture("web_loading.png"); }
    HostCalls alerts() { return hostCalls("showMessageOfWebView"); }
};

TEST_F(PrivacyPage, IsFetchedLaidOutAndScrolledOverTheLockedMenu) {
    // Each round launches the app anew and so clears the alerts, but both requests add up in the
    // check after the loop.
    for (const Size screen : {Device().screen, tabletScreen}) {
        openHome(screen);
        openPage();
        EXPECT_TRUE(view().isShown());
        EXPECT_FALSE(isSpinning());
        // A page this long leaves room for the drag below, which would otherwise stop short at the
        // end of the page.
        EXPECT_GT(view().pageHeight(), 2 * windowSize().height);
        // The finger travels 0.56 - 0.06 = 0.5 of the window height, and the page has to follow it
        // one to one: 375 units in a window 750 high.
        drag(at(0.5f, 0.06f), at(0.5f, 0.56f));
        EXPECT_NEAR(view().scrolled(), 0.5f * windowSize().height, 1);

        back();
        // Longer than the half minute after which a failed load raises its alert, so a timer still
        // running after a good load would show here.
        seconds(31);
        EXPECT_THAT(alerts(), IsEmpty());
        // The feedback button must still be found enabled beneath the page, or tapButton() fails;
        // what must not happen is that the touch reaches it. homeMenuWorks() also forgets the
        // events, so the alerts are read before it.
        EXPECT_FALSE(showsExitPopup() || homeMenuWorks());
        tapButton("web_close.png");
        EXPECT_THAT(texts(), IsEmpty());
        EXPECT_TRUE(homeMenuWorks());
    }
    EXPECT_THAT(pathsAsked(), ElementsAre("/privacy/", "/privacy/"));
}

TEST_F(PrivacyPage, RaisesOneAlertAfterHalfAMinuteAndStillShowsALatePage) {
    server.answer("/privacy/", "Try later", 503);
    openHome();
    openPage();
    seconds(29);
    EXPECT_TRUE(isSpinning());
    EXPECT_THAT(alerts(), IsEmpty());
    // Crosses the limit, at which the spinner goes although there is no page to show.
    seconds(1);
    EXPECT_FALSE(isSpinning() || view().isShown());
    // A second half minute passes without a second alert. The history keeps the first one, so
    // exactly one must be found.
    seconds(31);
    EXPECT_THAT(alerts(), ElementsAre(ElementsAre("Network Error", HasSubstr("unable to connect server"))));

    server.answerNormally("/privacy/");
    // Nothing is tapped here: the page that is still open has to fetch again by itself.
    EXPECT_TRUE(waitUntil([&] { return view().isShown(); }));
}

TEST_F(PrivacyPage, APageBeyondWhatTheViewTakesIsAFailedLoad) {
    std::string nested;
    // The closing tag stands inside an HTML comment and closes nothing, so this makes 3000 nested
    // elements, although a plain count of opening and closing tags would come out even.
    for (int level = 0; level < 3000; ++level)
        nested += "<div><!--</div>-->";
    server.answer("/privacy/", nested);
    openHome();
    openPage();
    seconds(30);
    EXPECT_FALSE(isSpinning() || view().isShown());
    EXPECT_THAT(alerts(), ElementsAre(ElementsAre("Network Error", HasSubstr("unable to connect server"))));
}

TEST_F(PrivacyPage, CanBeClosedWhileItLoads) {
    server.staySilent("/privacy/");
    openHome();
    tapButton("home_privacy_policy.png");
    seconds(1);
    // The request must have reached the server before the page closes, or cutting it off below
    // would test nothing.
    ASSERT_TRUE(server.waitForRequests("/privacy/", 1));
    tapButton("web_close.png");
    server.cutOff("/privacy/");
    settle();
    // Neither the broken transfer nor the half-minute limit may still raise an alert for a page
    // that is gone, or ask for it again.
    seconds(31);
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_EQ(pathsAsked().size(), 1u);
    EXPECT_TRUE(homeMenuWorks());
}

// Here every host under ".example" is one server, and the transfers of closed pages would otherwise hold all the
// connections that the app opens to it.
TEST_F(PrivacyPage, AClosedPageLetsGoOfItsTransferSoThatTheNextComesAtOnce) {
    constexpr int closedPages = 7;
    // Holds as many requests as there are pages to close, which leaves the eighth, from
    // openPage(), to be answered.
    server.holdNext("/privacy/", closedPages);
    openHome();
    for (int page = 1; page <= closedPages; ++page) {
        tapButton("home_privacy_policy.png");
        seconds(1);
        // The count covers the whole test, so the third page waits for the third request.
        ASSERT_TRUE(server.waitForRequests("/privacy/", page));
        tapButton("web_close.png");
    }
    openPage();
    // There is no waitUntil() here: the page has to be there within the short wait of openPage(),
    // which a request queued behind the held ones would miss.
    EXPECT_TRUE(view().isShown());
    EXPECT_EQ(pathsAsked().size(), closedPages + 1);
}

// Every text lies whole within the large panel, and no two overlap.
void expectTidy(const std::vector<drive::Sight>& sights, Rect panel) {
    std::vector<Rect> earlier;
    for (const drive::Sight& sight : sights) {
        if (!sight.text) continue;
        SCOPED_TRACE(*sight.text);
        const Size size = dynamic_cast<const Label&>(*sight.node).textSize();
        // The text hangs from the top of its label's box, with y growing upwards. In a box from
        // 100 to 160, a text 80 high reaches down to 80, so one that outgrows its box is measured
        // at its real size.
        const Rect text{sight.box.x, sight.box.top() - size.height, size.width, size.height};
        EXPECT_TRUE(panel.contains({text.x, text.y}) && panel.contains({text.right(), text.top()}));
        // The probe is a point one unit inside the left edge of the new text, at half its height.
        // The unit keeps texts that merely touch side by side from counting as overlapping.
        for (const Rect& other : earlier)
            EXPECT_FALSE(other.contains({text.x + 1, text.centre().y}));
        earlier.push_back(text);
    }
}

class News : public ShellTest {
protected:
    // The list is put in place after the launch and before the popup is built from it. No server
    // is given, so the items are just those passed in.
    void showNews(const TextMaps& news) {
        launchAsReturningPlayer();
        networkTool->newsList = news;
        open<Home>()->NewsCallback();
    }

    // A fifth of the window width is enough to turn one page; the half second lets it come to rest
    // before a test looks.
    void swipeLeft() {
        drag(at(0.35f, 0.5f), at(0.15f, 0.5f));
        seconds(0.5f);
    }

    // One entry for each dot in view, in drawing order.
    std::vector<bool> litDots() const {
        std::vector<bool> lit;
        for (const drive::Sight& dot : pictures("point.png"))
            lit.push_back(dot.node->color == accentColor);
        return lit;
    }

    // The second item has neither picture nor link, and the first names its picture with folders
    // in front.
    const TextMaps threeItems{
        {{"title", "One"}, {"content", "first"}, {"image", "a/b/1.jpg"}, {"link_url", "https://one.example/"}},
        {{"title", "Two"}, {"content", "second"}},
        {{"title", "Three"}, {"content", "third"}, {"image", "3.jpg"}, {"link_url", "https://three.example/"}},
    };
};

TEST_F(News, ArePagedFromTheLastItemEvenWithoutTheirPictures) {
    // The pages run backwards through the list, so "Three" comes first and lights the first dot.
    showNews(threeItems);
    EXPECT_THAT(texts(), ElementsAre("Three", "third"));
    EXPECT_THAT(litDots(), ElementsAre(true, false, false));
    // Of "a/b/1.jpg" just the file name is kept, and it is looked for in the news folder of the
    // language. It is already missed while "Three" is in view, so the other pages are built on
    // opening too.
    EXPECT_THAT(missingResources(), testing::Contains("kvl/res/language/english/news/1.jpg"));
    // Two swipes reach "One"; the third must stay there rather than wrap round or run off the end.
    for (int swipe = 0; swipe < 3; ++swipe)
        swipeLeft();
    EXPECT_THAT(texts(), ElementsAre("One", "first"));
    EXPECT_THAT(litDots(), ElementsAre(false, false, true));
    tapButton("cloose_btn.png");
    EXPECT_TRUE(homeMenuWorks());
}

TEST_F(News, ATapInTheBandOpensTheLinkOfThePageInView) {
    const auto touch = [&](Vec2 from, float sideways) { return logOf([&] { drag(from, from + Vec2{sideways, 0}); }); };
    showNews(threeItems);
    // A finger that slips 9 units still taps, one that moves 12 does not, and a tap at 0.4 of the
    // height lies outside the band.
    EXPECT_THAT(touch(at(0.5f, 0.5f), 9), HasSubstr("https://three.example/"));
    EXPECT_THAT(touch(at(0.5f, 0.5f), 12), Not(HasSubstr("https:")));
    EXPECT_THAT(touch(at(0.5f, 0.4f), 0), Not(HasSubstr("https:")));
    swipeLeft();
    EXPECT_THAT(touch(at(0.5f, 0.5f), 0), HasSubstr("no url!"));
    swipeLeft();
    // "One" has a link, so silence at the same spot afterwards shows that the closed popup takes
    // no more touches.
    tapButton("ok_btn.png");
    EXPECT_THAT(touch(at(0.5f, 0.5f), 0), Not(HasSubstr("https:")));
}

TEST_F(News, WithoutItemsShowANoticeOverACentredButton) {
    showNews({});
    // Without a page there is no item to look up, and neither a tap nor a swipe may trip over
    // that.
    tap(at(0.3f, 0.5f));
    swipeLeft();
    EXPECT_THAT(texts(), ElementsAre("NEWS", "No more news"));
    EXPECT_THAT(litDots(), IsEmpty());
    EXPECT_NEAR(pictures("ok_btn.png").at(0).box.centre().x, at(0.5f, 0).x, 0.1);
}

TEST_F(News, OfTheLocalServerFitThePanelInEveryLanguageAndLayout) {
    for (const Size screen : {Device().screen, tabletScreen}) {
        for (const Language language :
             {Language::English, Language::French, Language::Japanese, Language::Korean, Language::Chinese}) {
            launchAsReturningPlayer({screen, language, server.origin()});
            networkTool->requestGetNews();
            settle();
            // With an empty list the loop below would check nothing and pass.
            ASSERT_THAT(networkTool->newsList, Not(IsEmpty()));
            open<Home>()->NewsCallback();
            Rect aboveButton = pictures("popup_big_bg.png").at(0).box;
            // The texts may use the panel from the top of the button upwards: with a panel from 50
            // to 700 and a button that ends at 130, that is 130 to 700.
            aboveButton = Rect::between({aboveButton.x, pictures("ok_btn.png").at(0).box.top()},
                                        {aboveButton.right(), aboveButton.top()});
            for (std::size_t page = 0; page < networkTool->newsList.size(); ++page) {
                expectTidy(session->look(), aboveButton);
                swipeLeft();
            }
        }
    }
}

class OtherApps : public ShellTest {
protected:
    void showList(Size screen = Device().screen) {
        openHome(screen)->LibraryCallback();
        // The popup comes up after its answers have arrived, hence the wait. A failure here leaves
        // just this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return showsText("Library"); }));
        EXPECT_FALSE(isWaiting());
    }
};

TEST_F(OtherApps, AreListedWithTheirDownloadedIconsAndOpenOnATap) {
    for (const Size screen : {Device().screen, tabletScreen}) {
        showList(screen);
        // y grows upwards, so the larger one is the upper row.
        EXPECT_GT(pictures("saltpost.png").at(0).box.y, pictures("thirteenth.png").at(0).box.y);
        EXPECT_THAT(missingResources(), IsEmpty());
        expectTidy(session->look(), pictures("popup_big_bg.png").at(0).box);
        EXPECT_THAT(logOf([&] { tap(findText("The Thirteenth Chime").value().box.centre()); }),
                    HasSubstr("https://store.corvane.example/thirteenth"));

        // Opening a link leaves the popup in place, still covering the menu.
        EXPECT_FALSE(homeMenuWorks());
        tapButton("cloose_btn.png");
        EXPECT_THAT(texts(), IsEmpty());
        EXPECT_TRUE(homeMenuWorks());
    }
}

TEST_F(OtherApps, ScrollThroughReusedRowsWhoseTextsShowWithoutAnIcon) {
    std::string apps;
    for (const std::string n : {"1", "2", "3", "4", "5", "6", "7"}) {
        // Each entry ends in a comma, because the eighth app is appended below to close the array.
        apps += R"({"name": "app )" + n + R"(", "description": "about )" + n +
                R"(", "icon": "https://res.example/broken/)" + n + R"(.png"},)";
    }
    // These icons do arrive but are no pictures. That leaves a row without its icon, while an icon
    // that cannot be fetched ends in the network popup.
    server.answer("/broken/", nonsense);
    server.answer("/more/", R"({"apps": [)" + apps + R"({"name": "app 8", "description": "about 8",
                               "icon": "https://res.example/icons/margins.png"}]})");
    showList();
    EXPECT_TRUE(showsText("app 1") && showsText("about 1"));
    expectTidy(session->look(), pictures("popup_big_bg.png").at(0).box);

    // Four drags of 0.4 window heights make 1.6 in all, enough to reach the last of the eight
    // rows.
    for (int swipe = 0; swipe < 4; ++swipe)
        drag(at(0.5f, 0.2f), at(0.5f, 0.6f));
    EXPECT_TRUE(showsText("app 8") && showsText("about 8") && showsPicture("margins.png"));
    EXPECT_FALSE(showsText("app 1"));
}

TEST_F(OtherApps, AnEmptyListSaysSo) {
    server.answer("/more/", R"({"apps": []})");
    showList();
    EXPECT_TRUE(showsText("Nor more library"));
    tapButton("cloose_btn.png");
    EXPECT_TRUE(homeMenuWorks());
}

TEST_F(OtherApps, AFailedRequestEndsQuietlyAndASilentServerOrALostIconInThePopup) {
    Home* home = openHome();
    const std::string tooManyApps = R"({"apps": )" + emptyObjects(answerBound::mostApps + 1) + "}";
    // The null pointer stands for a connection that is cut off. It needs the cast because a braced
    // list must have a single element type.
    for (const char* answer : {nonsense, tooManyApps.c_str(), static_cast<const char*>(nullptr)}) {
        answer ? server.answer("/more/", answer) : server.cutOff("/more/");
        home->LibraryCallback();
        settle();
        EXPECT_FALSE(isWaiting() || showsNetworkPopup());
        EXPECT_TRUE(homeMenuWorks());
    }

    server.staySilent("/more/");
    home->LibraryCallback();
    frames(1);
    expectTimeOut();
    tapButton("ok_btn.png");
    // After the time-out was dismissed, a server that answers again must not bring up the list or
    // lock the menu.
    server.answerNormally("/more/");
    settle();
    EXPECT_TRUE(homeMenuWorks());

    // The list itself arrives, and the flow then runs into its time-out over the one icon it can't
    // get.
    server.answer("/icons/thirteenth.png", "Not found", 404);
    home->LibraryCallback();
    waitForNetworkPopup();
    tapButton("ok_btn.png");
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_TRUE(homeMenuWorks());
}

TEST_F(ShellTest, TheFeedbackPopupOnlyLogsTouches) {
    launch();
    open<FeedbackLayer>();
    // Drops what the launch and the opening recorded, so that the last check covers the two taps
    // alone. The log line is no event and doesn't count there.
    forgetEvents();
    EXPECT_THAT(logOf([&] { tap(at(0.1f, 0.1f)); }), HasSubstr("touchBegin"));
    tapButton("share_code.png");
    EXPECT_TRUE(showsPicture("popup_small_bg.png"));
    EXPECT_TRUE(events().empty());
}

} // namespace
