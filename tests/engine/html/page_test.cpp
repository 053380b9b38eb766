#include "engine/html/page.h"

#include <gtest/gtest.h>
#include <memory>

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
             {repeated("<div style='display:table'>", 4) + repeated("a ", 5000),
              "its tables lack too many of their boxes"},
             {repeated("<table><tr><td>", 5) + "cell", "it nests too many tables"},
             {"<table>" + repeated("<tr><td rowspan=0>a", 1000), "its tables have too many cells"},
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

} // namespace
