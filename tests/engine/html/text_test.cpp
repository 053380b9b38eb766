#include "engine/html/page.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

constexpr int viewWidth = 400, viewHeight = 300;

// The page as the view draws it, and its height.
std::pair<std::vector<std::uint32_t>, float> picture(const std::string& html) {
    std::string whyNot;
    const auto page = HtmlPage::layOut("<body style='margin:8px'>" + html, viewWidth, viewHeight, whyNot);
    if (!page) {
        ADD_FAILURE() << whyNot;
        return {};
    }
    Bitmap bitmap(viewWidth, viewHeight);
    page->paint(bitmap, {1, 1}, 0);
    return {bitmap.pixels, page->size().height};
}

struct Alike {
    std::string page;
    std::string writtenOut;
};

void expectAlike(const std::vector<Alike>& cases) {
    for (const auto& [page, writtenOut] : cases) {
        SCOPED_TRACE(page);
        const auto drawn = picture(page), expected = picture(writtenOut);
        EXPECT_EQ(drawn.second, expected.second);
        EXPECT_TRUE(drawn.first == expected.first);
    }
}

TEST(HtmlPageText, ABreakEndsALineThatIsALineHighEvenWithNothingElseOnIt) {
    expectAlike({
        {"<div>a</div><div><br></div><div>b</div>", "<div>a</div><div>&nbsp;</div><div>b</div>"},
        {"<div>a<br><br>b</div>", "<div>a</div><div>&nbsp;</div><div>b</div>"},
        {"<div><br><br></div>b", "<div>&nbsp;</div><div>&nbsp;</div>b"},
        {"<div>a<br></div>b", "<div>a</div>b"},
        {"<div>a <br>\n  </div>b", "<div>a</div>b"},
        {"<div><span><br></span></div>b", "<div>&nbsp;</div>b"},
        {"<div style='font-size:40px'><br></div>b", "<div style='font-size:40px'>&nbsp;</div>b"},
        {"<p style='text-align:center'>Hello <br>World</p>",
         "<p style='text-align:center; margin-bottom:0'>Hello</p><p style='text-align:center; margin-top:0'>World</p>"},
        {"<table><tr><td>a<br><br>b</td></tr></table>", "<table><tr><td>a<div>&nbsp;</div>b</td></tr></table>"},
    });
}

// Each byte of windows-1252 that stands for a euro takes three in UTF-8.
TEST(HtmlPageText, APageIsBoundedInTheBytesThatCameNotInTheLongerTextThatTheyDecodeTo) {
    std::string page;
    while (page.size() < (250 << 10))
        page += "<p>" + std::string(400, '\x80');
    std::string whyNot;
    const auto laidOut = HtmlPage::layOut(page, "text/html; charset=windows-1252", viewWidth, viewHeight, whyNot);
    EXPECT_NE(laidOut, nullptr) << whyNot;
    EXPECT_EQ(HtmlPage::layOut(page + std::string(10 << 10, '\x80'), "", viewWidth, viewHeight, whyNot), nullptr);
    EXPECT_EQ(whyNot, "it is too long");
}

} // namespace
