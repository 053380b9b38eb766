#pragma once

#include "engine/html/page.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// What the tests of how a page's attributes present it share: its view, and pages compared as they are drawn.

namespace presented {

inline constexpr int viewWidth = 300, viewHeight = 240;
inline constexpr std::uint32_t white = 0xffffffff;

inline engine::Bitmap painted(const std::string& html) {
    return paintedPage(html, viewWidth, viewHeight).bitmap;
}

// A page that uses an attribute, the same page written out in CSS, and the page without either.
struct Case {
    const char* name;
    std::string withAttribute, inCss, without;
};

inline void expectDrawnAsInCss(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const engine::Bitmap picture = painted(each.withAttribute);
        EXPECT_GT(inkedPixels(picture), 0);
        EXPECT_TRUE(picture.pixels == painted(each.inCss).pixels);
        EXPECT_FALSE(picture.pixels == painted(each.without).pixels);
    }
}

} // namespace presented
