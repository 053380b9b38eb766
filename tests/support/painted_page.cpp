/*
 * Lays out HTML with the engine and paints it into a bitmap of the view's size, and counts the
 * pixels that got ink.
 */
#include "support/painted_page.h"

#include "engine/html/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

PaintedPage paintedPage(const std::string& html, int viewWidth, int viewHeight, float top) {
    std::string whyNot;
    const auto page = engine::HtmlPage::layOut(html, viewWidth, viewHeight, whyNot);
    EXPECT_NE(page, nullptr) << whyNot;
    PaintedPage painted{{}, engine::Bitmap(viewWidth, viewHeight)};
    // EXPECT_NE records the failure and goes on, so a null page must be turned away here.
    if (!page) return painted;
    painted.size = page->size();
    page->paint(painted.bitmap, {1, 1}, top);
    return painted;
}

int inkedPixels(const engine::Bitmap& bitmap) {
    constexpr std::uint32_t white = 0xffffffff;
    return static_cast<int>(std::ranges::count_if(bitmap.pixels, [](std::uint32_t pixel) { return pixel != white; }));
}
