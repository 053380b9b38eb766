/*
 * Checks how list markers are written and how the numbers of lists are read. Two tests call
 * listMarker, styleWriting and htmlInteger directly on tables of values that lie at the edges of
 * each range. The last one works on whole pages: pixelsOf lays out and paints each, and a list
 * numbered by its start has to give the same pixels as one whose items state their values.
 */
#include "engine/html/page.h"
#include "engine/html/styles/hints.h"
#include "engine/html/styles/list_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int most = INT_MAX;

// Each row is a style, a number and the whole marker with its closing sign: a full stop, or 、 for
// the ideographic and kana styles, and nothing at all for disc and none. A number outside the
// range of its style takes the decimal form and the full stop with it, so 10000 in cjk_ideographic
// is `10000.` and not `10000、`.
TEST(ListNumbers, EachSystemWritesTheNumbersOfItsRangeAndDecimalBeyond) {
    struct Case {
        litehtml::list_style_type style;
        int number;
        std::string marker;
    };
    using enum litehtml::list_style_type;
    // The alphabetic styles have no letter for nought, so they carry after their last letter: 27
    // is 1 × 26 + 1, hence aa, and 702 is 26 × 26 + 26, hence ZZ. With the 24 letters of
    // lower_greek the same carry comes at 25.
    for (const auto& [style, number, marker] : std::vector<Case>{
             {list_style_type_decimal, -12, "-12."},
             {list_style_type_decimal, most, "2147483647."},
             {list_style_type_decimal_leading_zero, 7, "07."},
             {list_style_type_decimal_leading_zero, -7, "-7."},
             {list_style_type_decimal_leading_zero, 123, "123."},
             {list_style_type_lower_alpha, 1, "a."},
             {list_style_type_lower_alpha, 26, "z."},
             {list_style_type_lower_alpha, 27, "aa."},
             {list_style_type_upper_latin, 702, "ZZ."},
             {list_style_type_upper_alpha, most, "FXSHRXW."},
             {list_style_type_lower_alpha, 0, "0."},
             {list_style_type_lower_latin, -3, "-3."},
             {list_style_type_lower_greek, 24, "ω."},
             {list_style_type_lower_greek, 25, "αα."},
             {list_style_type_lower_roman, 4, "iv."},
             {list_style_type_upper_roman, 1994, "MCMXCIV."},
             {list_style_type_upper_roman, 3999, "MMMCMXCIX."},
             {list_style_type_upper_roman, 4000, "4000."},
             {list_style_type_upper_roman, 2147483000, "2147483000."},
             {list_style_type_lower_roman, 0, "0."},
             {list_style_type_upper_roman, -1, "-1."},
             {list_style_type_armenian, 1, "Ա."},
             {list_style_type_armenian, 9999, "ՔՋՂԹ."},
             {list_style_type_armenian, 10000, "10000."},
             {list_style_type_georgian, 19999, "ჵჰშჟთ."},
             {list_style_type_georgian, 20000, "20000."},
             {list_style_type_hebrew, 15, "\u200eטו."},
             {list_style_type_hebrew, 16, "\u200eטז."},
             {list_style_type_hebrew, 10998, "\u200eי׳תתקצח."},
             {list_style_type_hebrew, 11000, "11000."},
             {list_style_type_cjk_ideographic, 0, "零、"},
             {list_style_type_cjk_ideographic, 10, "十、"},
             {list_style_type_cjk_ideographic, 110, "一百一十、"},
             {list_style_type_cjk_ideographic, 1001, "一千零一、"},
             {list_style_type_cjk_ideographic, 9998, "九千九百九十八、"},
             {list_style_type_cjk_ideographic, -1, "負一、"},
             {list_style_type_cjk_ideographic, 10000, "10000."},
             {list_style_type_hiragana, 46, "ゑ、"},
             {list_style_type_hiragana, 49, "ああ、"},
             {list_style_type_katakana, 48, "ン、"},
             {list_style_type_hiragana_iroha, 3, "は、"},
             {list_style_type_katakana_iroha, 47, "ス、"},
             {list_style_type_katakana_iroha, 0, "0."},
             {list_style_type_disc, 1, ""},
             {list_style_type_none, 1, ""},
         }) {
        // The style converts to its integer here, so a failure names it by the value of its
        // enumerator.
        SCOPED_TRACE(std::to_string(style) + " " + std::to_string(number));
        EXPECT_EQ(listMarker(style, number), marker);
    }
    // The style in which the library writes the number.
    EXPECT_EQ(styleWriting(list_style_type_upper_roman, 3999), list_style_type_upper_roman);
    // The same choice gives the marker `4000.` in the table above.
    EXPECT_EQ(styleWriting(list_style_type_upper_roman, 4000), list_style_type_decimal);
    EXPECT_EQ(styleWriting(list_style_type_lower_greek, 0), list_style_type_decimal);
    // Negative numbers are within the range of this style, down to the least int, as -7 is in the
    // table.
    EXPECT_EQ(styleWriting(list_style_type_decimal_leading_zero, INT_MIN), list_style_type_decimal_leading_zero);
    // A square is kept for a negative number, where lower_greek gives way at 0 already.
    EXPECT_EQ(styleWriting(list_style_type_square, -1), list_style_type_square);
    // However far they reach.
    for (int style = list_style_type_none; style <= list_style_type_upper_roman; ++style) {
        // size() counts bytes and not characters, so the bound is one on memory, and a kana or an
        // ideograph counts for several.
        for (const int number : {INT_MIN, -1, 0, 1, 3999, 4000, 99'999, most})
            EXPECT_LE(listMarker(static_cast<litehtml::list_style_type>(style), number).size(), 40u);
    }
}

// White space and a single sign may come first, then digits are read up to the first other
// character: `5.9` gives 5. The digits must follow the sign at once. A number beyond an int gives
// nullopt and is not held to the nearest int, which is why 2147483648 has no value while
// 2147483647 has one.
TEST(ListNumbers, IntegersAreReadAsBrowsersReadThem) {
    for (const auto& [text, number] : std::vector<std::pair<std::string, std::optional<int>>>{
             {"7", 7},
             {"  \t+7 items", 7},
             {"-2147483648", INT_MIN},
             {"2147483647", most},
             {"2147483648", std::nullopt},
             {"-2147483649", std::nullopt},
             {"99999999999", std::nullopt},
             {"", std::nullopt},
             {"abc", std::nullopt},
             {"+-5", std::nullopt},
             {"- 5", std::nullopt},
             {"5.9", 5},
         }) {
        EXPECT_EQ(htmlInteger(text), number) << text;
    }
}

// Paints the page from its top into a bitmap of the size it was laid out for, so the results of
// two calls can be compared as they are.
std::vector<std::uint32_t> pixelsOf(const std::string& html) {
    std::string whyNot;
    const auto page = HtmlPage::layOut(html, 300, 400, whyNot);
    EXPECT_NE(page, nullptr) << whyNot;
    Bitmap bitmap(300, 400);
    // EXPECT_NE does not leave the function, so a page that was refused still gets here and must
    // not be painted.
    if (page) page->paint(bitmap, {1, 1}, 0);
    return bitmap.pixels;
}

// Pages whose lists are numbered alike, one from the list's `start` and the other from each item's `value`.
TEST(ListNumbers, AListCountsFromItsStartAndFromTheValuesOfItsItemsWithinTheBoundsOfAnInteger) {
    // Counting stops at the largest int: from 2147483646 the third item repeats 2147483647. A
    // start or a value that cannot be read counts as not given, so item d follows 11 with 12.
    // Where a style runs out, the second page writes the change on the item itself, as with type=1
    // for 4000.
    for (const auto& [started, valued] : std::vector<std::pair<std::string, std::string>>{
             {"<ol start=5><li>a<li>b</ol>", "<ol><li value=5>a<li value=6>b</ol>"},
             {"<ol start=' +5th'><li>a<li>b</ol>", "<ol><li value=5>a<li value=6>b</ol>"},
             {"<ol start=99999999999><li>a<li>b</ol>", "<ol><li value=1>a<li value=2>b</ol>"},
             {"<ol start=junk><li>a</ol>", "<ol><li value=1>a</ol>"},
             {"<ol start=2147483646><li>a<li>b<li>c</ol>",
              "<ol><li value=2147483646>a<li value=2147483647>b<li value=2147483647>c</ol>"},
             {"<ol start=-2147483648><li>a<li>b</ol>", "<ol><li value=-2147483648>a<li value=-2147483647>b</ol>"},
             {"<ol><li>a<li value=10>b<li>c<li value=junk>d<li value=-99999999999>e</ol>",
              "<ol><li value=1>a<li value=10>b<li value=11>c<li value=12>d<li value=13>e</ol>"},
             {"<ol start=3998 type=I><li>a<li>b<li>c</ol>",
              "<ol type=I><li value=3998>a<li value=3999>b<li value=4000 type=1>c</ol>"},
             {"<ol start=-1 style=list-style-type:lower-alpha><li>a<li>b<li>c</ol>",
              "<ol><li value=-1>a<li value=0>b<li value=1 type=a>c</ol>"},
             {"<ol start=9999 style=list-style-type:armenian><li>a<li>b</ol>",
              "<ol style=list-style-type:armenian><li value=9999>a<li value=10000 "
              "style=list-style-type:decimal>b</ol>"},
             // An unordered list has no start.
             {"<ul start=5 style=list-style-type:decimal><li>a</ul>", "<ol><li>a</ol>"},
         }) {
        SCOPED_TRACE(started);
        // Whole pictures are compared, so the text of a marker and its place both count.
        EXPECT_EQ(pixelsOf(started), pixelsOf(valued));
    }
}

} // namespace
