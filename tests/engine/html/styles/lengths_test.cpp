/*
 * Checks lengths written with CSS math functions and in the units ch and ex, by painting them
 * beside the same page in plain pixels, or beside text that measures the unit. Rows of cases go
 * through expectDrawnAlike, which wants the two pages equal in height and in every pixel.
 * Percentages are of the 400 pixels inside the body, and an em is 16 pixels unless a row sets a
 * font. Math that can't be worked out must leave the declaration before it in force.
 */
#include "engine/html/page.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The body's margins leave 400 pixels of width inside.
constexpr int viewWidth = 448, viewHeight = 300;
constexpr std::uint32_t white = 0xffffffff;

PaintedPage painted(const std::string& html) {
    return paintedPage(html, viewWidth, viewHeight);
}

// A page whose lengths the library cannot read, and the same page written in plain pixels.
struct Case {
    // A pointer that owns nothing, so the text must outlive the case. The names here are string
    // literals, which last as long as the program.
    const char* what;
    std::string page, plain;
};

void expectDrawnAlike(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const PaintedPage ours = painted(each.page), plain = painted(each.plain);
        // Without some ink, two pages that both failed to draw their box would pass as equal.
        EXPECT_GT(inkedPixels(ours.bitmap), 0);
        EXPECT_EQ(ours.size.height, plain.size.height);
        // Compared inside EXPECT_TRUE, so that a failure doesn't print the two long lists of
        // pixels.
        EXPECT_TRUE(ours.bitmap.pixels == plain.bitmap.pixels);
    }
}

// The style comes after the defaults and can replace the height. A div without a width fills the
// 400 pixels, so a width that is ignored shows at once.
std::string box(const std::string& style) {
    return "<div style='height:20px;background:#c00;" + style + "'></div>";
}

// Too long for one line of 400 pixels, so that the height of lines and the size of the font change
// where the text lies.
const std::string words = "We keep your place in the story on your device and nowhere else, and we send it nowhere. ";

// The plain lengths are worked out by hand. For example, 50% + 2em is 200 + 32 = 232, and min(50%,
// 300px) - max(1em, 10px) * 2 is 200 - 32 = 168. In the view of 448 pixels, 12.5vw is 56. When the
// bounds of a clamp cross, the lower one wins, so clamp(250px, 10%, 100px) is 250.
TEST(HtmlLengths, MathFunctionsComeToWhatTheirPlainLengthsDo) {
    // Rows whose width comes to nothing have a padding of 30px, which keeps something in view to
    // compare: 10px - 20% is 10 - 80 = -70, and a width can't be negative. Division by nought
    // gives a width held at 100000px. The row with six digits brings its box back into view, with
    // its right end at -100000 + 100100 + 50 = 150.
    expectDrawnAlike({
        {"a percentage less pixels", box("width:calc(100% - 40px)"), box("width:360px")},
        {"a percentage and ems", box("width:calc(50% + 2em)"), box("width:232px")},
        {"a division", box("width:calc(100% / 8)"), box("width:50px")},
        {"a product before a sum", box("width:calc(3 * 2rem + 10px)"), box("width:106px")},
        {"brackets", box("width:calc((100% - 2 * 50px) / 2)"), box("width:150px")},
        {"an old prefix", box("width:-webkit-calc(100% - 40px)"), box("width:360px")},
        {"the least", box("width:min(25%, 150px)"), box("width:100px")},
        {"the most", box("width:max(25%, 150px)"), box("width:150px")},
        {"clamped between", box("width:clamp(50px, 50%, 300px)"), box("width:200px")},
        {"clamped up", box("width:clamp(250px, 10%, 300px)"), box("width:250px")},
        {"the least bound over the most", box("width:clamp(250px, 10%, 100px)"), box("width:250px")},
        {"nested", box("width:calc(min(50%, 300px) - max(1em, 10px) * 2)"), box("width:168px")},
        {"divided by nought, as wide as can be", box("width:calc(100% / 0)"), box("width:100000px")},
        {"a length of six digits", box("width:50px;margin-left:calc(-100000px + 0px);padding-left:100100px"),
         box("width:50px;margin-left:-100000px;padding-left:100100px")},
        {"nought divided by nought, as nothing", box("width:calc(0px / 0);padding-left:30px"),
         box("width:0;padding-left:30px")},
        {"negative, as nothing", box("width:calc(10px - 20%);padding-left:30px"), box("width:0;padding-left:30px")},
        {"a maximum width", box("max-width:min(50%, 300px)"), box("width:200px")},
        {"a minimum width", box("width:10px;min-width:calc(25% + 0px)"), box("width:100px")},
        {"margins in a shorthand", box("margin:calc(1em + 4px) calc(10% - 10px)"), box("margin:20px 30px")},
        {"padding in a shorthand", box("padding:calc(2px + 3px) calc(5% + 0px)"), box("padding:5px 20px")},
        {"centred between auto margins", box("width:calc(100% - 200px);margin:0 auto"),
         box("width:200px;margin:0 auto")},
        {"an offset", box("position:relative;left:calc(10% + 5px);width:50px"),
         box("position:relative;left:45px;width:50px")},
        {"an indent", "<p style='text-indent:calc(10% + 4px)'>" + words, "<p style='text-indent:44px'>" + words},
        {"a font's size", "<p style='font-size:calc(100% + 4px)'>" + words, "<p style='font-size:20px'>" + words},
        {"a font's size in the view", "<p style='font-size:clamp(10px, 12.5vw, 60px)'>Privacy",
         "<p style='font-size:56px'>Privacy"},
        {"a font's size in its shorthand", "<p style='font:bold clamp(10px, 12.5vw, 60px)/1.2 sans-serif'>Privacy",
         "<p style='font:bold 56px/1.2 sans-serif'>Privacy"},
        {"a border's width", box("border:solid #00c;border-width:calc(1px + 2px) max(1px, 5px)"),
         box("border:solid #00c;border-width:3px 5px")},
        {"a number of lines", "<p style='line-height:calc(1 + 0.5)'>" + words, "<p style='line-height:1.5'>" + words},
        {"a height of lines", "<p style='line-height:calc(1em + 8px)'>" + words,
         "<p style='line-height:24px'>" + words},
        {"in a sheet", "<style>.b{width:calc(100% - 40px)}</style><div class=b style='height:20px;background:#c00'>",
         box("width:360px")},
        {"in a custom property of the root", "<style>:root{--w:calc(100% - 40px)}</style>" + box("width:var(--w)"),
         box("width:360px")},
        {"in a custom property of an element", "<div style='--w:calc(50% + 2em)'>" + box("width:var(--w)"),
         box("width:232px")},
    });
}

// As browsers do, a declaration whose math cannot be worked out is dropped, and the one before it holds.
TEST(HtmlLengths, MathThatCannotBeWorkedOutIsDropped) {
    // Every wrong width below follows this one in the same style, so the box stays 100 wide if the
    // wrong one is dropped and fills the line or changes its width if it isn't.
    const std::string held = box("width:100px");
    std::vector<Case> cases;
    // A plus or minus needs a space on both sides, a product may hold one length at most, and a
    // divisor must be a plain number. Lengths don't mix with bare numbers, clamp takes three
    // values, and neither an empty argument nor an unknown unit is accepted.
    for (const char* wrong :
         {"calc(100%-40px)", "calc(100% -40px)", "calc(2px * 3px)", "calc(10px / 2px)", "min(50%, 5)", "calc(10px + 5)",
          "calc(10furlongs + 1px)", "clamp(10px, 20px)", "calc()", "calc(10px 20px)", "max(10px,, 20px)"})
        cases.push_back({wrong, box("width:100px;width:" + std::string(wrong)), held});
    expectDrawnAlike(cases);
}

// Opens "calc(" and "(" by turns, beginning with "calc(", and closes them all at the end: a depth
// of 3 gives "calc((calc(" + inside + ")))". The value is that of the inside, whatever the depth.
std::string nested(int depth, const std::string& inside) {
    std::string math;
    for (int level = 0; level < depth; ++level)
        math += level % 2 ? "(" : "calc(";
    math += inside;
    return math + std::string(static_cast<std::size_t>(depth), ')');
}

// What reading math takes grows with its length alone, and no nesting runs it out of stack.
TEST(HtmlLengths, LongMathIsWorkedOutAndMathNestedBeyondAnyPageIsDropped) {
    // After the first 1px come 3999 terms. The 2000 odd ones add 0.05 each, which is 100, and the
    // 1999 even ones take away 0.025 each, which is 49.975. The sum is 51.025px, and the case
    // below expects it to be drawn like 51px.
    std::string sum = "calc(1px";
    for (int term = 1; term < 4'000; ++term)
        sum += term % 2 ? " + 0.05px" : " - 0.025px";
    sum += ")";
    // Twelve levels still give the 360 pixels of 100% - 40px. At 5000 levels the declaration is
    // dropped and the 100px before it hold.
    expectDrawnAlike({
        {"a long sum", box("width:" + sum), box("width:51px")},
        {"nested as deep as pages nest", box("width:" + nested(12, "100% - 40px")), box("width:360px")},
        {"nested beyond", box("width:100px;width:" + nested(5'000, "100% - 40px")), box("width:100px")},
    });
}

// A float holding a run of zeros is as wide as that many advances of "0".
std::string zeros(int count, const std::string& style) {
    // A float is as wide as its content, so the zeros measure it. Their colour is transparent,
    // which leaves a plain red box to compare with the one sized in ch.
    return "<div style='float:left;height:20px;background:#c00;color:transparent;" + style + "'>" +
           std::string(static_cast<std::size_t>(count), '0') + "</div>";
}

// The unit follows the font of the element that uses it, so both boxes of a row are given the same
// font and size. No width in pixels is written down, which keeps the test free of the measures of
// the fonts in use.
TEST(HtmlLengths, ACharacterIsTheAdvanceOfAZeroInTheElementsFont) {
    // In the last row, two floats of ten zeros, white on white, stand in for the margins at the
    // left and right. The overflow:hidden makes the box between them keep to the space that the
    // floats leave, where it would otherwise run beneath them.
    expectDrawnAlike({
        {"a width", box("width:10ch"), zeros(10, "")},
        {"in a larger font", box("width:12ch;font-size:30px"), zeros(12, "font-size:30px")},
        {"in another font", box("width:8ch;font-family:serif;font-size:22px"),
         zeros(8, "font-family:serif;font-size:22px")},
        {"a maximum width, as lines of text are measured", box("max-width:20ch"), zeros(20, "")},
        {"in math", box("width:calc(5ch + 5ch)"), zeros(10, "")},
        {"in a shorthand", box("margin:0 10ch"),
         "<div style='height:20px'>" + zeros(10, "background:white") + zeros(10, "float:right;background:white") +
             box("overflow:hidden") + "</div>"},
    });
}

// The rows between the highest and the lowest that hold ink.
int inkedHeight(const Bitmap& picture) {
    // Both start beyond the picture, so the first inked pixel sets them. A picture without ink
    // gives -1 - 300 + 1 = -300, which none of the checks on it would accept.
    int top = viewHeight, bottom = -1;
    for (int y = 0; y < viewHeight; ++y) {
        for (int x = 0; x < viewWidth; ++x) {
            if (picture.pixels[static_cast<std::size_t>(y * viewWidth + x)] == white) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom - top + 1;
}

// An "x" is as tall as its font's x-height, give or take the row that its edge shades.
TEST(HtmlLengths, AnExIsTheHeightOfAnXInTheElementsFont) {
    // The second font has another size and family, so a fixed number of pixels for 1ex can't
    // satisfy both.
    for (const std::string font : {"font-size:100px", "font-size:120px;font-family:serif"}) {
        SCOPED_TRACE(font);
        const int letter = inkedHeight(painted("<p style='" + font + "'>x").bitmap);
        // The x of a common font is about half as tall as the font's size, so 50 or 60 pixels are
        // expected. The 12 either way allow for different fonts and only make sure that a letter
        // was measured.
        EXPECT_NEAR(letter, 0.5 * (font.find("100") != font.npos ? 100 : 120), 12);
        // The height given here replaces the box's 20px, so the rows with ink are the unit itself.
        const int oneEx = inkedHeight(painted(box(font + ";height:1ex;width:20px")).bitmap);
        EXPECT_NEAR(oneEx, letter, 1);
        // The same length by way of math must give exactly as many rows as 1ex written plainly,
        // without the leeway that the comparison with the letter has.
        EXPECT_EQ(inkedHeight(painted(box(font + ";height:calc(2ex - 1ex + 0px);width:20px")).bitmap), oneEx);
    }
}

} // namespace
