/*
 * Paints small HTML pages and checks the pixels of their rounded corners, borders, gradients and
 * clipped backgrounds. Many checks paint a page twice, once with the rule under test and once
 * written another way: rows of cases go through expectDrawnAlike, which paints both with painted
 * and measures them with largestDifference. The other checks read single pixels, count them or add
 * up ink, against positions and areas worked out by hand. They share one view size and a body
 * margin of 10px, so a first box without a margin has its corner at (10, 10), and pixel positions
 * in the tests count from there.
 */
#include "engine/html/page.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

using namespace engine;

namespace {

// pixelAt turns x and y into an index with this width, so the pictures given to it must be painted
// at this size.
constexpr int viewWidth = 320, viewHeight = 200;
constexpr std::uint32_t white = 0xffffffff;

// The body is left open, and the parser closes it at the end of the page. The tests' coordinates
// depend on this margin of 10px.
Bitmap painted(const std::string& html) {
    return paintedPage("<body style='margin:10px'>" + html, viewWidth, viewHeight).bitmap;
}

// Rows lie one after another, so (10, 13) is at 13 * 320 + 10 = 4170. No bounds are checked here:
// x must be below viewWidth and y below viewHeight.
std::uint32_t pixelAt(const Bitmap& picture, int x, int y) {
    return picture.pixels[static_cast<std::size_t>(y * viewWidth + x)];
}

// The largest difference in any channel of any pixel between the two pictures.
int largestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    // The index runs over the first picture and is used for both, so the two must be of one size.
    for (std::size_t at = 0; at < one.pixels.size(); ++at) {
        // Four steps, at 0, 8, 16 and 24 bits, take in blue, green, red and the opaque top byte.
        // The shift binds tighter than the mask, so each channel is moved down before it is cut
        // out.
        for (int shift = 0; shift < 32; shift += 8) {
            // The channels become signed before they are subtracted, as an unsigned difference
            // would wrap below zero. For 0xff660000 and 0xffcc0000 the red channels give 102 - 204
            // = -102, which counts as 102.
            const int a = static_cast<int>(one.pixels[at] >> shift & 0xff);
            const int b = static_cast<int>(other.pixels[at] >> shift & 0xff);
            largest = std::max(largest, std::abs(a - b));
        }
    }
    return largest;
}

// A page that uses a rule, the same page written another way, and how far a channel of a pixel may differ between
// them: where one page draws an edge over a colour that the other draws beside it, the smoothed pixels of that edge
// mix their colours otherwise, and more so under a border that lets the colour beneath it show.
struct Case {
    const char* name;
    std::string page, otherwise;
    // A row that leaves this out asks for the same picture to the last bit.
    int leeway = 0;
};

void expectDrawnAlike(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        // Names the case in the message of any check that fails below, since all the rows run
        // through the same lines.
        SCOPED_TRACE(each.name);
        const Bitmap picture = painted(each.page);
        // Two blank pages would be equal too, so the page must first have drawn something.
        EXPECT_GT(inkedPixels(picture), 0);
        EXPECT_LE(largestDifference(picture, painted(each.otherwise)), each.leeway);
    }
}

// The given style follows the defaults, so a width, height or background in it wins. Cases with a
// border use this to keep the outer size: 188 + 2 * 6 = 200 wide and 48 + 2 * 6 = 60 high.
std::string box(const std::string& style, const std::string& inside = "") {
    return "<div style='width:200px;height:60px;background:#c00;" + style + "'>" + inside + "</div>";
}

// The second page of a row holds radii worked out by CSS's rules. On a box of 200 by 60, 10% is
// 20px across and 6px down. Radii that don't fit are all scaled by one factor: with 150px at the
// top left and 0 below it, the left side has 60 for 150, so the factor is 0.4, and 150px and 50px
// become 60px and 20px.
TEST(HtmlBackgrounds, RoundedCornersAreDrawnAsEachWayOfWritingThemSays) {
    // Where there is a border, the second page nests a box in a padded one. The inner corner's
    // radius is the outer one less the border: 20 - 6 = 14, and for a border of 10px with a radius
    // of 8px it is none, hence the square inner edge. Black at half strength over #c00 halves 0xcc
    // to 0x66, which gives the #660000 of the translucent case.
    expectDrawnAlike({
        {"the shorthand and the four corners", box("border-radius:12px 4px 20px 8px"),
         box("border-top-left-radius:12px;border-top-right-radius:4px;border-bottom-right-radius:20px;"
             "border-bottom-left-radius:8px")},
        {"two values, for opposite corners", box("border-radius:16px 4px"), box("border-radius:16px 4px 16px 4px")},
        {"percentages of the box's width and height", box("border-radius:10%"), box("border-radius:20px / 6px")},
        {"elliptical corners", box("border-radius:30px 10px / 15px 5px"),
         box("border-top-left-radius:30px 15px;border-top-right-radius:10px 5px;"
             "border-bottom-right-radius:30px 15px;border-bottom-left-radius:10px 5px")},
        {"a pill, whose long radius is shrunk to half its height", box("border-radius:999px"),
         box("border-radius:30px")},
        {"corners that would overlap, shrunk alike", box("border-radius:150px 50px 0 0"),
         box("border-radius:60px 20px 0 0")},
        {"in ems", box("font-size:10px;border-radius:2em"), box("border-radius:20px")},
        {"a gradient in a rounded box, and two halves in their colours",
         box("border-radius:16px;background:linear-gradient(to right, #c00 50%, #00c 50%)"),
         "<div style='width:100px;height:60px;background:#c00;float:left;border-radius:16px 0 0 16px'></div>"
         "<div style='width:100px;height:60px;background:#00c;float:left;border-radius:0 16px 16px 0'></div>",
         3},
        {"a border, and a box in a box", box("width:188px;height:48px;border:6px solid #048;border-radius:20px"),
         "<div style='width:188px;height:48px;padding:6px;background:#048;border-radius:20px'>"
         "<div style='width:188px;height:48px;background:#c00;border-radius:14px'></div></div>",
         8},
        {"a translucent border, over its background",
         box("width:188px;height:48px;border:6px solid rgba(0,0,0,0.5);border-radius:20px"),
         "<div style='width:188px;height:48px;padding:6px;background:#660000;border-radius:20px'>"
         "<div style='width:188px;height:48px;background:#c00;border-radius:14px'></div></div>",
         40},
        {"a border thicker than its corners are round, with a square inner edge",
         box("width:180px;height:40px;border:10px solid #048;border-radius:8px"),
         "<div style='width:180px;height:40px;padding:10px;background:#048;border-radius:8px'>"
         "<div style='width:180px;height:40px;background:#c00'></div></div>",
         8},
        {"a background inside its border, as its clip says",
         box("width:188px;height:48px;border:6px solid rgba(0,0,0,0);background-clip:padding-box;"
             "border-radius:20px"),
         "<div style='width:188px;height:48px;padding:6px;border-radius:20px'>"
         "<div style='width:188px;height:48px;background:#c00;border-radius:14px'></div></div>"},
        {"a negative radius, which is dropped", box("border-radius:-10px"), box("")},
    });
}

// The ink of a rounded box is that of its square box less what lies outside each corner's quarter of an ellipse.
TEST(HtmlBackgrounds, ARoundedBoxLeavesOutWhatLiesOutsideItsCorners) {
    // Absolute placing sets the shape's corner at (10, 10) by itself, without the help of the
    // body's margin.
    const std::string onWhite = "background:#c00;position:absolute;left:10px;top:10px;";
    struct Shape {
        const char* name;
        std::string style;
        // In pixels, with a partly covered pixel counting for its covered part.
        double area;
    };
    // The share of a corner's rectangle that lies outside its quarter of an ellipse, about 0.2146.
    // Four corners of 20px take 4 * 0.2146 * 400, or about 343, from 12000, and one corner of 80px
    // by 40px takes about 687.
    const double quarterCut = 1 - std::numbers::pi / 4;
    for (const Shape& shape : std::vector<Shape>{
             {"a circle", "width:100px;height:100px;border-radius:50%", std::numbers::pi * 50 * 50},
             {"rounded by 20px", "width:200px;height:60px;border-radius:20px", 200 * 60 - 4 * quarterCut * 400},
             {"one corner, elliptical", "width:200px;height:60px;border-top-left-radius:80px 40px",
              200 * 60 - quarterCut * 80 * 40},
         }) {
        SCOPED_TRACE(shape.name);
        const Bitmap picture = painted("<div style='" + onWhite + shape.style + "'></div>");
        // The low byte is blue, which is 0 in #c00 and 255 in white. So a full pixel adds 1, a
        // white one nothing, and a smoothed edge pixel about the part of it that the shape covers.
        double ink = 0;
        for (const std::uint32_t pixel : picture.pixels)
            ink += 1 - (pixel & 0xff) / 255.0;
        // Half a percent is allowed: about 58 pixels for the box rounded by 20px, while square
        // corners would be about 343 off.
        EXPECT_NEAR(ink, shape.area, shape.area / 200);
        // Each of the three shapes rounds its top left corner, so its outermost pixel keeps the
        // page's white.
        EXPECT_EQ(pixelAt(picture, 10, 10), white) << "the top left corner is square";
    }
}

// The first box is 160 + 2 * 8 = 176 wide and 80 + 2 * 8 = 96 high. So 88 and 48 lead to its
// middle, 3 lies within the top or left border, and 92 lies within the bottom one, which takes
// rows 88 to 95.
TEST(HtmlBackgrounds, EachSideOfARoundedBorderIsDrawnInItsOwnColour) {
    // The colour of the top comes after the shorthand, which would otherwise set it back to blue.
    const Bitmap sides = painted("<div style='width:160px;height:80px;border:8px solid #00c;"
                                 "border-top-color:#c00;border-radius:24px'></div>");
    EXPECT_EQ(pixelAt(sides, 10, 10), white);
    EXPECT_EQ(pixelAt(sides, 10 + 88, 10 + 3), 0xffcc0000u);
    EXPECT_EQ(pixelAt(sides, 10 + 3, 10 + 48), 0xff0000ccu);
    EXPECT_EQ(pixelAt(sides, 10 + 88, 10 + 92), 0xff0000ccu);
    // The box has no background, so the page must show through its middle.
    EXPECT_EQ(pixelAt(sides, 10 + 88, 10 + 48), white) << "the border is filled in";

    // A card's accent on its left, which follows its corners.
    const Bitmap accent =
        painted("<div style='width:194px;height:60px;background:#c00;border-left:6px solid #048;border-radius:12px'>");
    // With its border of 6px the card is 200 wide. Its corner is cut away even though the border
    // is on one side only. The pixel 2 in from the left is the border's colour, and those at the
    // top and right edges, where there is no border, are the background's.
    EXPECT_EQ(pixelAt(accent, 10, 10), white);
    EXPECT_EQ(pixelAt(accent, 10 + 2, 10 + 30), 0xff004488u);
    EXPECT_EQ(pixelAt(accent, 10 + 100, 10 + 1), 0xffcc0000u);
    EXPECT_EQ(pixelAt(accent, 10 + 197, 10 + 30), 0xffcc0000u);
}

// Whatever a page writes for its corners, its boxes are drawn within themselves: here, within 270 by 130 pixels.
TEST(HtmlBackgrounds, CornersOfAnySizeAreDrawnWithinTheirBox) {
    // The boxes reach x = 10 + 200 = 210 at most, and y = 10 + 50 + 10 + 50 = 120 for the one with
    // thick borders, so the limits leave some room around them.
    for (const std::string corners : {
             "border-radius:1e30px",
             "border-radius:-1e30px",
             "border-radius:100000000%",
             "border-radius:2147483647px",
             "border-radius:1px / 1e9px",
             "border-radius:50%;width:0",
             "border-radius:30px;height:0",
             "border-radius:40px;border:50px solid #00c;width:10px;height:10px",
             "border-radius:40px;border-width:30px 0;border-style:solid;border-color:#c00 #00c;height:10px",
         }) {
        SCOPED_TRACE(corners);
        // The case's style comes last, so that its width, height or border replaces the defaults.
        const Bitmap picture = painted("<div style='width:200px;height:60px;background:#c00;" + corners + "'></div>");
        // Nothing is asked of the inside, since two of the boxes have a width or a height of zero.
        int outside = 0;
        for (int y = 0; y < viewHeight; ++y)
            for (int x = 0; x < viewWidth; ++x)
                outside += (x >= 270 || y >= 130) && pixelAt(picture, x, y) != white ? 1 : 0;
        EXPECT_EQ(outside, 0);
    }
}

// Text filled with its background: pages make its colour transparent, so that the background shows through it.
TEST(HtmlBackgrounds, TextFilledWithItsBackgroundIsDrawnInThatBackground) {
    // The braces mark where styled puts the style. The attribute is in single quotes, so a style
    // given to it must hold none. The paragraph after the heading is never styled and is drawn on
    // every page made from this.
    const std::string heading = "<h1 style='{}'>Your privacy <span>matters</span></h1><p>We keep little.";
    const auto styled = [&](const std::string& style) {
        // Works on a copy, so that the braces are still there for the next call.
        std::string page = heading;
        page.replace(page.find("{}"), 2, style);
        return page;
    };
    // What text filled with a plain #c00 must look like. Most rows below are held to it without
    // leeway, down to the smoothed edges of the letters.
    const std::string red = styled("color:#c00");
    // The case with no background hides the heading on both pages. It still passes the check for
    // ink, because the paragraph below is drawn.
    expectDrawnAlike({
        {"prefixed, with a transparent fill",
         styled("background:#c00;-webkit-background-clip:text;-webkit-text-fill-color:transparent"), red},
        {"unprefixed, with a transparent colour",
         styled("background-color:#c00;background-clip:text;color:transparent"), red},
        {"from a sheet, over a colour of its own",
         "<style>.title{color:#123;background:#c00;-webkit-background-clip:text;background-clip:text;"
         "-webkit-text-fill-color:transparent}</style>" +
             std::string("<h1 class=title>Your privacy <span>matters</span></h1><p>We keep little."),
         red},
        {"a word of a paragraph",
         "<p>We <span style='background:#c00;-webkit-background-clip:text;color:transparent'>keep"
         "</span> little.",
         "<p>We <span style='color:#c00'>keep</span> little."},
        {"with no background, nothing", styled("-webkit-background-clip:text;color:transparent"),
         styled("color:transparent")},
    });
    // Where browsers draw a gradient of another kind, at least its first colour shows through.
    EXPECT_EQ(
        largestDifference(
            painted(styled("background:conic-gradient(#c00,#00c);-webkit-background-clip:text;color:transparent")),
            painted(red)),
        0);
}

// A gradient of two halves through text draws each half of it as text in that half's colour would be drawn.
TEST(HtmlBackgrounds, AGradientIsDrawnThroughTheTextThatItsBackgroundIsClippedTo) {
    // With no margin and a fixed width of 200px, the heading runs from x = 10 to 210, and its
    // gradient changes colour at x = 110.
    const auto heading = [](const std::string& style, const std::string& text) {
        return "<h1 style='margin:0;width:200px;font-size:40px;" + style + "'>" + text + "</h1>";
    };
    struct Halves {
        const char* name;
        std::string filled, text;
    };
    // The clip has to follow the background shorthand, which would otherwise reset it.
    const auto filled = [](const std::string& gradient) {
        return "background:" + gradient + ";-webkit-background-clip:text;-webkit-text-fill-color:transparent";
    };
    for (const Halves& each : std::vector<Halves>{
             {"a gradient to the right", filled("linear-gradient(to right, #c00 50%, #00c 50%)"), "Privacy"},
             {"a prefixed gradient from the left", filled("-webkit-linear-gradient(left, #c00 50%, #00c 50%)"),
              "Privacy"},
             {"over a link, whose colour the fill's colour overrides",
              filled("linear-gradient(90deg, #c00 50%, #00c 50%)"), "Pri<a>vacy</a>"},
         }) {
        SCOPED_TRACE(each.name);
        std::string plainText = each.text;
        // In the pages of one colour, the link is told to take the heading's colour, so that they
        // don't depend on the colour that links are given. The page with the gradient keeps its
        // link as it is, for there the fill must win.
        if (const std::size_t link = plainText.find("<a>"); link != std::string::npos)
            plainText.replace(link, 3, "<a style='color:inherit'>");
        const Bitmap picture = painted(heading(each.filled, each.text));
        const Bitmap red = painted(heading("color:#c00", plainText));
        const Bitmap blue = painted(heading("color:#00c", plainText));
        int differing = 0, inkedLeft = 0, inkedRight = 0;
        for (int y = 0; y < viewHeight; ++y) {
            for (int x = 0; x < viewWidth; ++x) {
                // The body's margin of 10 and half of the heading's 200.
                const bool left = x < 10 + 100;
                // Left of the middle the picture must equal the red page, and right of it the blue
                // one, pixel for pixel.
                differing += pixelAt(picture, x, y) != pixelAt(left ? red : blue, x, y) ? 1 : 0;
                (left ? inkedLeft : inkedRight) += pixelAt(picture, x, y) != white ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // Both halves must hold a fair amount of text, or a heading that ended before the middle
        // would leave the second colour untested.
        EXPECT_GT(inkedLeft, 100);
        EXPECT_GT(inkedRight, 100);
    }
}

} // namespace
