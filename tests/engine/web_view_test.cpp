/*
 * Loads pages from a local test server into a web view and checks the pixels, the scrolling and
 * the reports. A load that succeeds notes "finished"; one that fails notes "failed" and then
 * "finished". Pages come in through show(), which serves the HTML, loads it and runs frames until
 * the answer has arrived. Many tests first show a red and blue page, so that a later failure can
 * be told from its colours. y is counted from the bottom of the screen.
 */
#include "engine/web_view.h"

#include "engine/http.h"
#include "support/engine_test.h"
#include "support/memory_short.h"
#include "support/test_server.h"
#include "support/threads_refused.h"

using namespace engine;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
// 500 points high in a view of 300, which leaves 200 to scroll.
constexpr const char* redOverBlue = R"(<body style="margin: 0">
    <div style="height: 300px; background-color: #ff0000"></div>
    <div style="height: 200px; background-color: #0000ff"></div>)";

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        // Each handler holds its own noting callback and drops the text it is given, so the trace
        // shows the order of reports but not their contents.
        view->onFailed = [failed = noting("failed")](const std::string&) { failed(); };
        view->onFinished = [finished = noting("finished")](const std::string&) { finished(); };
        scene->add(view);
    }

    static void settle() {
        // An answer is handed over during a frame, so one must follow the wait.
        http().waitUntilIdle(60);
        frames(1);
    }

    void show(const std::string& html, int status = 200) {
        server.answer("/page", html, status);
        view->load(server.origin() + "/page");
        // Loads start at least a second apart, so one that follows another closely is not sent
        // before these frames have passed.
        frames(60);
        settle();
    }

    // Declared before the view and so destroyed after it.
    TestServer server;
    Handle<WebView> view = make<WebView>(Size{screenWidth, screenHeight});
};

TEST_F(WebViewTest, ADragScrollsThePageAsFarAsItsEnds) {
    show(redOverBlue);
    EXPECT_EQ(takeTrace(), "finished");
    EXPECT_EQ(colorAt(100, 1), red);

    // The page follows the finger up by 50, which brings the lower edge of the red from y = 0 to y
    // = 50.
    drag({100, 10}, {100, 60});
    EXPECT_EQ(colorAt(100, 52), red);
    EXPECT_EQ(colorAt(100, 48), blue);
    drag({100, 10}, {100, 290});
    EXPECT_EQ(view->scrolled(), 200);
    EXPECT_EQ(colorAt(100, 1), blue);
    drag({100, 290}, {100, 10});
    EXPECT_EQ(view->scrolled(), 0);
}

TEST_F(WebViewTest, AWidePageIsScaledToFit) {
    view->scalesPagesToFit = true;
    show(R"(<body style="margin: 0"><div style="width: 1600px; height: 400px; background-color: #ff0000"></div>)");
    // Scaled from 1600 to the 400 points of the screen, the block is 100 high and ends at y = 200.
    // Red this close to the right edge shows that the whole width fits.
    EXPECT_EQ(colorAt(398, 202), red);
    EXPECT_EQ(colorAt(398, 198), white);
}

TEST_F(WebViewTest, TextWrapsAndIsDrawnButScriptsAndWhatThePageRefersToAreNot) {
    // The text of the script must not appear, and the single request is the page itself: neither
    // the style sheet nor the picture is fetched.
    show("<script>" + repeated("word ", 500) + R"(</script><link rel="stylesheet" href="/a.css"><img src="/b.png">)");
    EXPECT_THAT(pixels(), testing::Each(white));
    EXPECT_EQ(server.requests().size(), 1u);

    // On a single line the words would not make the page this high. Two of them have no spaces, so
    // lines must also break between characters. Dark pixels show that there are glyphs for each
    // script.
    for (const char* word : {"word ", "文字", "かな", "낱말 "}) {
        show("<p>" + repeated(word, 500));
        EXPECT_GT(view->pageHeight(), 2 * screenHeight) << word;
        EXPECT_THAT(pixels(), testing::Contains(testing::Field(&Color::red, testing::Lt(100)))) << word;
    }
}

TEST_F(WebViewTest, AFailedLoadReportsItsFailureAndThenItsEndAndKeepsThePage) {
    show(redOverBlue);
    takeTrace();
    show("Not found", 404);
    EXPECT_EQ(takeTrace(), "failed finished");
    show(repeated("<div>", 100'000));
    EXPECT_EQ(takeTrace(), "failed finished");
    EXPECT_EQ(colorAt(100, 100), red);
}

// Each of these would crash the app, hold it up for minutes or take gigabytes, however small some of them are.
TEST_F(WebViewTest, APageBeyondWhatTheViewTakesFailsToLoadAndThePageBeforeStays) {
    show(redOverBlue);
    takeTrace();
    // HTML parsers open unclosed formatting elements again in each block that follows. Here 200 of
    // them in 200 blocks would make 40,000 elements; the different ids matter, as identical ones
    // are kept only up to a small number.
    std::string formattingKeptOpen = "<div>";
    for (int element = 0; element < 200; ++element)
        formattingKeptOpen += "<b id=" + std::to_string(element) + ">";
    // The first two hide their closing tags in a comment and in an attribute, so counting tags
    // would find them balanced although they nest 3000 deep. Five nested tables are refused here,
    // while the next test shows that four are taken.
    for (const std::string& html : {
             repeated("<div><!--</div>-->", 3000),
             repeated(R"(<div title="</div>">)", 3000),
             "<svg>" + repeated("<td>", 1000),
             repeated("<table><tr><td>", 5) + "cell",
             repeated(R"(<div style="display: table-cell">)", 5) + "cell",
             "<table><tr><td colspan=1000>wide" + repeated("<tr><td>narrow", 300),
             formattingKeptOpen + "</div>" + repeated("<div>each copies them all</div>", 200),
             repeated("<p>" + repeated("word ", 100), 600),
             "<style>p div div div div div { color: red }</style>" + repeated("<div>", 100) + "deep",
         }) {
        SCOPED_TRACE(html.substr(0, 40));
        show(html);
        EXPECT_EQ(takeTrace(), "failed finished");
        EXPECT_EQ(colorAt(100, 100), red);
    }
}

TEST_F(WebViewTest, NonsenseIsShownAsFarAsItGoes) {
    // These are odd but within bounds, so they must finish without a failure. The string of raw
    // bytes is given its length, as it would otherwise end at the zero byte.
    for (const std::string& html : {
             std::string(),
             std::string("\xff\xfe\0<<</ \xc3", 9),
             std::string(R"(<p style="font-size: 99999999px; height: 2000000000px; margin: -99999px">big)"),
             std::string("<table><td colspan=0 rowspan=-1><ol start=x><li><table><caption></ol>a"),
             std::string("&#xD800; &#0; &#xFFFF; &#x110000;"),
             repeated("<div>", 490) + "deep",
             repeated("<table><tr><td>", 4) + "cell",
             repeated("<p>1 < 2<br><!-- note -->", 2000),
             "<style>/* a { } */ body div p, h2 ~ p > a { color: blue } @media screen { li a { margin: 0 } }</style>" +
                 repeated("<div>", 30) + "<p>styled",
         }) {
        SCOPED_TRACE(html.substr(0, 40));
        show(html);
        EXPECT_EQ(takeTrace(), "finished");
        // Scrolling must cope with whatever height such a page comes to.
        drag({100, 10}, {100, 290});
        EXPECT_NE(colorAt(0, 0), black);
    }
}

TEST_F(WebViewTest, LoadsStartASecondApartAndOnlyTheLatestReports) {
    // This would report "failed finished", so the empty trace below shows that the later load has
    // silenced it.
    server.answer("/old", "Not found", 404);
    server.answer("/new", redOverBlue);
    view->load(server.origin() + "/old");
    view->load(server.origin() + "/new");
    // With the frame in settle() this makes 59, one short of the second that must lie between two
    // loads.
    frames(58);
    settle();
    EXPECT_THAT(server.requests("/new"), testing::IsEmpty());
    EXPECT_EQ(takeTrace(), "");
    frames(1);
    settle();
    EXPECT_EQ(server.requests("/new").size(), 1u);
    EXPECT_EQ(takeTrace(), "finished");

    // A refusal here stops the load before anything is sent.
    view->shouldLoad = [](const std::string&) { return false; };
    show("refused");
    EXPECT_THAT(server.requests("/page"), testing::IsEmpty());
}

TEST_F(WebViewTest, APageForWhichNoThreadCanBeMadeFailsToLoadAndTheAppGoesOn) {
    // The server has made all its threads once it has answered.
    HttpClient other("");
    // A client of its own does this, so the view's load still has to be made while threads are
    // refused.
    other.send({.url = server.origin() + "/page"});
    other.waitUntilIdle(60);
    {
        const ThreadsRefused noThreads;
        show(redOverBlue);
    }
    EXPECT_EQ(takeTrace(), "failed finished");
    show(redOverBlue);
    EXPECT_EQ(takeTrace(), "finished");
}

// A view far larger than the screen needs a bitmap of more memory than is left, and lets go of its page.
TEST_F(WebViewTest, APageThatThereIsNotTheMemoryToDrawFailsAndTheAppGoesOn) {
    if (addressesSanitized) GTEST_SKIP() << "the address sanitizer ends a process that runs out of memory";
    // The engine already runs threads. This style starts the test program anew for the child,
    // where a plain fork would copy a process whose other threads are gone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The shortage of memory stays in the child, which reports each of its three stages as a word
    // on stderr. At 20,000 by 20,000 even one byte a pixel would be 400 MB, far above the 64 MB
    // given to MemoryShort.
    EXPECT_EXIT(
        {
            show(redOverBlue);
            const bool shown = takeTrace() == "finished" && colorAt(100, 1) == red;
            bool failed = false;
            {
                const MemoryShort memoryShort(64 << 20);
                view->setSize({20'000, 20'000});
                colorAt(100, 1);
                frames(1);
                failed = memoryShort.limited && takeTrace() == "failed finished" && view->pageHeight() == 0;
            }
            view->setSize({screenWidth, screenHeight});
            show(redOverBlue);
            const bool shownAgain = takeTrace() == "finished" && colorAt(100, 1) == red;
            std::fprintf(stderr, "%s %s %s\n", shown ? "shown" : "-", failed ? "failed" : "-",
                         shownAgain ? "shown" : "-");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "^shown failed shown\n$");
}

TEST_F(WebViewTest, APageThatCannotBeDrawnInTimeFailsAndIsRefusedWhenItIsLoadedAgain) {
    show(redOverBlue);
    takeTrace();
    // With no time allowed, drawing any page takes too long. Loading does not draw, so the load
    // itself still finishes.
    view->paintTimes = {.styled = std::chrono::nanoseconds(0), .plain = std::chrono::nanoseconds(0)};
    server.answer("/slow", redOverBlue);
    view->load(server.origin() + "/slow");
    frames(60);
    settle();
    EXPECT_EQ(takeTrace(), "finished");
    // It is drawn as nothing, and let go of in the next frame.
    EXPECT_NE(colorAt(100, 100), red);
    frames(1);
    EXPECT_EQ(takeTrace(), "failed finished");
    EXPECT_EQ(view->pageHeight(), 0);

    // However fast it would now be drawn, it is not laid out again for a while.
    view->paintTimes = {};
    view->load(server.origin() + "/slow");
    frames(60);
    settle();
    EXPECT_EQ(takeTrace(), "failed finished");
    // The same HTML from another address is shown, so the refusal goes by address and not by
    // content.
    show(redOverBlue);
    EXPECT_EQ(takeTrace(), "finished");
    EXPECT_EQ(colorAt(100, 100), red);
}

TEST_F(WebViewTest, AnAnswerReachesAViewThatIsNotYetOnStageButNotOneThatIsGone) {
    // The fixture's handle keeps the view alive outside the scene.
    view->removeFromParent();
    show(redOverBlue);
    EXPECT_EQ(takeTrace(), "finished");

    view->reload();
    // Lets go of the last handle while the answer is still on its way, and the answer must then
    // reach no one.
    view.reset();
    settle();
    EXPECT_EQ(takeTrace(), "");
}

} // namespace
