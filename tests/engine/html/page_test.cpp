#include "engine/html/page.h"

#include "support/memory_short.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

// A layout that is asked to stop before it begins ends at once, so a page refused with its reason then was refused
// without being laid out again.
TEST(HtmlPage, APageRefusedOnceIsRefusedAgainAtOnceButOnlyForTheSameView) {
    const auto stopped = std::make_unique<std::stop_source>();
    stopped->request_stop();
    for (const auto& [page, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<style>i{display:table-cell}</style><div>" + repeated("<i></i><b></b>", 9000),
              "its tables lack too many of their boxes"},
             {repeated("<table><tr><td>", 5) + "cell", "it nests too many tables"},
             {"<table>" + repeated("<tr><td rowspan=0>a", 1000), "its tables have too many cells"},
             {"<style>b::before{content:\"" + std::string(1000, 'x') + "\"}</style>" + repeated("<b></b>", 2000),
              "its styles add too much text"},
         }) {
        SCOPED_TRACE(reason);
        std::string whyNot;
        EXPECT_EQ(HtmlPage::layOut(page, 600, 400, whyNot), nullptr);
        EXPECT_EQ(whyNot, reason);
        EXPECT_EQ(HtmlPage::layOut(page, 600, 400, whyNot, stopped->get_token()), nullptr);
        EXPECT_EQ(whyNot, reason);
        EXPECT_EQ(HtmlPage::layOut(page, 601, 400, whyNot, stopped->get_token()), nullptr);
        EXPECT_EQ(whyNot, "its layout was stopped");
    }

    // A layout that was stopped refuses nothing.
    std::string whyNot;
    EXPECT_EQ(HtmlPage::layOut("<p>words", 600, 400, whyNot, stopped->get_token()), nullptr);
    EXPECT_NE(HtmlPage::layOut("<p>words", 600, 400, whyNot), nullptr);
}

std::string policy(int paragraphs) {
    return "<h1>Privacy</h1>" + repeated("\n  <p>We keep the name that you give and the chapters that you read, and "
                                         "nothing else, for as long as you play.</p>",
                                         paragraphs);
}

// A long policy takes some tens of megabytes to lay out, far more than its text.
TEST(HtmlPage, APageThatNeedsMoreMemoryThanThereIsIsRefusedAndTheAppGoesOn) {
    if (addressesSanitized) GTEST_SKIP() << "the address sanitizer ends a process that runs out of memory";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string longPolicy = policy(2200);
    ASSERT_LT(longPolicy.size(), std::size_t{256} << 10);
    EXPECT_EXIT(
        {
            leaveMemoryToLayouts();
            std::string whyNot;
            // Fonts and the other things that every page needs are made while there is memory.
            if (!HtmlPage::layOut(policy(20), 600, 400, whyNot)) std::_Exit(2);
            // Stacks for the threads to come, which the process keeps once their threads end.
            std::vector<std::thread> threads(4);
            for (std::thread& thread : threads)
                thread = std::thread([] {});
            for (std::thread& thread : threads)
                thread.join();
            auto memoryShort = std::make_unique<MemoryShort>(24 << 20);
            if (!memoryShort->limited) std::_Exit(3);
            const bool refused = !HtmlPage::layOut(longPolicy, 600, 400, whyNot);
            std::fprintf(stderr, "%s\n", whyNot.c_str());
            // A page that memory was short for is not refused once there is more.
            memoryShort.reset();
            const bool shown = HtmlPage::layOut(longPolicy, 600, 400, whyNot) != nullptr;
            std::_Exit(refused && shown ? 0 : 1);
        },
        testing::ExitedWithCode(0), "it needs more memory than there is");
}

std::vector<std::uint32_t> pixelsOf(const std::string& page) {
    std::string whyNot;
    const auto laidOut = HtmlPage::layOut(page, 600, 400, whyNot);
    if (!laidOut) ADD_FAILURE() << whyNot;
    Bitmap bitmap(600, 400);
    if (laidOut) laidOut->paint(bitmap, {1, 1}, 0);
    return bitmap.pixels;
}

// The view builds the boxes that a page's tables lack itself, in one pass over the children of each box.
TEST(HtmlPage, APageWhoseTablesLackBoxesIsDrawnAsTheSamePageWithThoseBoxesWritten) {
    const std::string cell = "<div style='display:table-cell'>";
    const std::string row = "<div style='display:table-row'>";
    const std::string group = "<div style='display:table-row-group'>";
    for (const auto& [lacking, written] : std::vector<std::pair<std::string, std::string>>{
             // Indented blocks in a centred table, white space before the first kept out of the box made for them.
             {"<div style='display:table;margin:0 auto'>\r\n\t<p>Our terms</p>\r\n\t<p>Your data</p>\r\n</div>",
              "<div style='display:table;margin:0 auto'>\r\n\t" + group + row + cell +
                  "<p>Our terms</p>\r\n\t<p>Your data</p>\r\n</div></div></div></div>"},
             // Rows, a caption and the text between them, each run of what is no row group put in one.
             {"<table border=1><caption>Kept</caption><tr><td>name<td>on the device</tr>  <p>Sent nowhere</p>"
              "<tbody><tr><td>place<td>on the device</tbody></table>",
              "<table border=1><caption>Kept</caption><tbody><tr><td>name<td>on the device</tr>  <p>Sent nowhere</p>"
              "</tbody><tbody><tr><td>place<td>on the device</tbody></table>"},
             // A body that is a table, a list that is a row.
             {"<body style='display:table'><h1>Privacy</h1><ul style='display:table-row'> <li>one <li>two</ul>",
              "<body style='display:table'>" + group + row + cell + "<h1>Privacy</h1></div></div></div>" + group +
                  "<ul style='display:table-row'> " + cell + "<li>one <li>two</div></ul></div>"},
         }) {
        SCOPED_TRACE(lacking);
        EXPECT_EQ(pixelsOf(lacking), pixelsOf(written));
    }
}

// What is costly only in the library's way of building those boxes or of measuring the cells of tables inside tables,
// and text that styles add as ordinary pages do.
TEST(HtmlPage, PagesThatOnlyLookCostlyAreShown) {
    for (const std::string& page : {
             repeated("<div style='display:table'>", 4) + repeated("a ", 30000),
             // Measured again at each width of each table around it, its text would take several times the steps
             // that any page may.
             repeated("<div style='display:table'>", 4) + repeated("a ", 60000),
             repeated("<table border=1 cellpadding=4><tr><td>", 4) + policy(1100),
             "<div style='display:table-row'>" +
                 repeated("\n  <p>\n    We keep your place in the story.\n  </p>", 1000),
             "<style>li::before{content:\"\\2713  \"} a::after{content:\" (link)\"}</style><ul>" +
                 repeated("<li>We keep <a href=#a>your place</a> in the story.", 3000),
         }) {
        std::string whyNot;
        EXPECT_NE(HtmlPage::layOut(page, 600, 400, whyNot), nullptr) << whyNot;
    }
}

} // namespace
