/*
 * Checks how a page is painted under limits of time: as styled, plainly when the styled painting
 * has no time, or not at all when neither has any. The fixture lays out one page for each test,
 * and paint hands it the two limits and a bitmap. The limits are zero or endless, so the outcomes
 * don't depend on the speed of the machine. A page keeps its plain painting from one call to the
 * next, so the order of calls on one page matters.
 */
#include "engine/html/page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

using namespace engine;

namespace {

constexpr int viewWidth = 320, viewHeight = 200;
constexpr std::chrono::nanoseconds none{0};
constexpr std::chrono::nanoseconds endless = std::chrono::nanoseconds::max();
constexpr std::uint32_t white = 0xffffffff, green = 0xff00ff00;

// A gradient from red to blue, a green box with rounded corners, and text below them.
constexpr const char* styledPage = R"page(<body style="margin: 0">
    <div style="height: 50px; background: linear-gradient(90deg, #ff0000, #0000ff)"></div>
    <div style="height: 50px; background: #00ff00; border-radius: 20px"></div>
    <p style="margin: 0; font-size: 40px">Words drawn</p>)page";

// GoogleTest builds a new fixture for each test, so a page that one test has painted plainly is
// not passed on to the next.
class HtmlPainting : public testing::Test {
protected:
    HtmlPainting() {
        std::string whyNot;
        page = HtmlPage::layOut(styledPage, viewWidth, viewHeight, whyNot);
        // A constructor can't use the ASSERT macros, which return from the function on failure, so
        // the reason is reported with EXPECT.
        EXPECT_NE(page, nullptr) << whyNot;
    }

    // The method is const, but that covers the pointer and not the page: a plain painting changes
    // how the same page is painted later.
    HtmlPage::Painted paint(PaintTimes times, Bitmap& bitmap, float top = 0) const {
        return page->paint(bitmap, {1, 1}, top, times);
    }

    static std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
        return bitmap.pixels[static_cast<std::size_t>(y * viewWidth + x)];
    }

    std::unique_ptr<HtmlPage> page;
};

TEST_F(HtmlPainting, APageThatRunsOutOfTimeIsPaintedPlainlyWithTheSameBoxesAndText) {
    Bitmap styled(viewWidth, viewHeight), plain(viewWidth, viewHeight);
    // Stops the test on another outcome, since the pixels below mean something only for one
    // picture of each kind.
    ASSERT_EQ(paint({.styled = endless, .plain = none}, styled), HtmlPage::Painted::AsStyled);
    ASSERT_EQ(paint({.styled = none, .plain = endless}, plain), HtmlPage::Painted::Plainly);

    // Row 25 is halfway down the gradient. Near its left end it is almost red and near its right
    // end almost blue.
    EXPECT_NE(pixelAt(styled, 2, 25), pixelAt(styled, viewWidth - 3, 25));
    // The green box starts at row 50, and its radius of 20px cuts away the pixel at its corner.
    EXPECT_EQ(pixelAt(styled, 0, 50), white);
    // A gradient is the mean of its colours, and corners are square.
    EXPECT_EQ(pixelAt(plain, 2, 25), pixelAt(plain, viewWidth - 3, 25));
    // The mean of #ff0000 and #0000ff has no green, and 255 / 2 = 127.5 for red and for blue,
    // which may be rounded either way.
    EXPECT_EQ(pixelAt(plain, 2, 25) >> 8 & 0xff, 0u);
    EXPECT_NEAR(pixelAt(plain, 2, 25) >> 16 & 0xff, 128, 1);
    EXPECT_NEAR(pixelAt(plain, 2, 25) & 0xff, 128, 1);
    EXPECT_EQ(pixelAt(plain, 0, 50), green);
    EXPECT_EQ(pixelAt(plain, viewWidth / 2, 75), pixelAt(styled, viewWidth / 2, 75));

    // The text is drawn as it always is.
    int inked = 0, different = 0;
    // The two boxes of 50px end at row 100, where the text begins.
    for (int y = 100; y < viewHeight; ++y) {
        for (int x = 0; x < viewWidth; ++x) {
            inked += pixelAt(plain, x, y) != white;
            different += pixelAt(plain, x, y) != pixelAt(styled, x, y);
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(different, 0);
}

TEST_F(HtmlPainting, APagePaintedPlainlyOnceIsPaintedPlainlyAsItScrolls) {
    Bitmap first(viewWidth, viewHeight), scrolled(viewWidth, viewHeight);
    ASSERT_EQ(paint({.styled = none, .plain = endless}, first), HtmlPage::Painted::Plainly);
    // There is endless time for the styled painting now, yet the page stays plain, so its look
    // doesn't change while it scrolls.
    EXPECT_EQ(paint({.styled = endless, .plain = endless}, scrolled, 50), HtmlPage::Painted::Plainly);
    // Scrolled by 50, the first row shows the top of the green box. Its corner is green when drawn
    // square and would be white if it were rounded.
    EXPECT_EQ(pixelAt(scrolled, 0, 0), green);
}

TEST_F(HtmlPainting, APageThatCannotBePaintedEvenPlainlyWithinItsTimeIsNotPainted) {
    Bitmap bitmap(viewWidth, viewHeight);
    EXPECT_EQ(paint({.styled = none, .plain = none}, bitmap), HtmlPage::Painted::Not);
    // An ordinary page takes far less than a frame.
    std::string whyNot;
    // A page of its own, because the fixture's page has already been painted without time. The
    // call below leaves the times to their default.
    const auto other = HtmlPage::layOut(styledPage, viewWidth, viewHeight, whyNot);
    ASSERT_NE(other, nullptr) << whyNot;
    EXPECT_EQ(other->paint(bitmap, {1, 1}, 0), HtmlPage::Painted::AsStyled);
}

} // namespace
