/*
 * Draws pages that use custom properties, colour scheme queries, grids, gradients or generated
 * text, and holds them against pages that reach the same look with simpler markup or CSS. A test
 * gives pairs of pages to expectEachDrawnAlike, which passes each to expectDrawnAlike; that one
 * has drawn lay out and paint both, then compares their heights and the pixels of their last
 * screens. Two of the tests also set pages whose names double over and over against ordinary long
 * ones, so that a bound on substitution has to stop the first and let the second through. Blended
 * gradients have no simpler page to match, so their colours are read from the bitmap.
 */
#include "engine/html/page.h"
#include "engine/html/read/bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int viewWidth = 400;
constexpr int viewHeight = 300;

// What a page is judged by. A page that could not be laid out keeps the default size and a bitmap
// that nothing was painted on.
struct Drawn {
    Size size;
    Bitmap last{viewWidth, viewHeight};
};

// The last screen of the page, and how large the page is.
Drawn drawn(const std::string& html) {
    std::string whyNot;
    const auto page = HtmlPage::layOut(html, viewWidth, viewHeight, whyNot);
    Drawn result;
    EXPECT_NE(page, nullptr) << whyNot;
    // EXPECT_NE above only records the failure, so the function has to return before it reads a
    // null page.
    if (!page) return result;
    result.size = page->size();
    // The last argument is how far down the page the picture begins: a page 1000 high is painted
    // from 1000 - 300 = 700, and its end is the end of the bitmap.
    page->paint(result.last, {1, 1}, page->size().height - static_cast<float>(viewHeight));
    return result;
}

// Reads the second bitmap at each index of the first, so both must be of one size, as the bitmaps
// of Drawn are.
long differingPixels(const Bitmap& first, const Bitmap& second) {
    long differing = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index)
        differing += first.pixels[index] != second.pixels[index] ? 1 : 0;
    return differing;
}

// The alpha byte is set before the search, so a caller gives the colour without it: 0xffffff is
// looked for as 0xffffffff.
bool holdsColour(const Bitmap& bitmap, std::uint32_t colour) {
    return std::ranges::find(bitmap.pixels, colour | 0xff000000u) != bitmap.pixels.end();
}

// The pixels cover the last screen alone, so two pages could end alike and still differ further
// up; the heights are compared to catch content there that takes more or less room. The widths are
// not compared.
void expectDrawnAlike(const std::string& page, const std::string& plain) {
    const Drawn ours = drawn(page);
    const Drawn theirs = drawn(plain);
    EXPECT_EQ(ours.size.height, theirs.size.height);
    EXPECT_EQ(differingPixels(ours.last, theirs.last), 0);
}

// A pair of pages that should look the same: `page` uses the feature under test, `plain` does
// without it, and `what` names the pair when it fails.
struct Case {
    const char* what;
    std::string page;
    std::string plain;
};

// The trace lasts for one turn of the loop, so a failure is reported with the name of its own
// pair, and the pairs after it still run.
void expectEachDrawnAlike(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        expectDrawnAlike(each.page, each.plain);
    }
}

const std::string words = "We keep your place in the story on your device, and nowhere else. ";

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

// The second page of a pair is the first with its references worked out by hand. In the pair of
// names that refer to others, --rule leads to --heading and that to --brand, which makes the
// border `2px solid #c00`. A declaration whose name holds nothing and that gives no fallback drops
// out, and the text keeps the colour it had without it.
TEST(PlainStyles, CustomPropertiesHoldWhatTheirLevelDeclares) {
    const std::string text = "<h1>Privacy</h1><p>" + words + "<p class=note>" + words;
    // A fallback can hold references itself: --none is declared nowhere, so `4px solid var(--gone,
    // #00c)` is taken, and --gone in turn gives way to #00c. Where the name does hold something
    // its fallback must not show, as with --tint in the attribute, which stays #c00.
    expectEachDrawnAlike({
        {"declared on :root, without a fallback",
         "<style>:root{--fg:#c00;--bg:#fee}p{color:var(--fg);background:var(--bg)}</style>" + text,
         "<style>p{color:#c00;background:#fee}</style>" + text},
        {"declared on html and on body, in a sheet and in an attribute",
         "<style>html{--a:#c00}body{--b:#00c}h1{color:var(--a)}p{color:var(--b)}</style>"
         "<body style='--bg:#efe'><div style='background:var(--bg)'>" +
             text,
         "<style>h1{color:#c00}p{color:#00c}</style><body><div style='background:#efe'>" + text},
        {"a body's value over the root's", "<style>:root{--fg:#c00}body{--fg:#00c}p{color:var(--fg)}</style>" + text,
         "<style>p{color:#00c}</style>" + text},
        {"the fallback of a name that nothing declares",
         "<style>p{color:var(--missing, #c00);border-left:var(--none, 4px solid var(--gone, #00c))}</style>" + text,
         "<style>p{color:#c00;border-left:4px solid #00c}</style>" + text},
        {"a name that refers to others",
         "<style>:root{--brand:#c00;--heading:var(--brand);--rule:2px solid var(--heading)}"
         "h1{color:var(--heading);border-bottom:var(--rule)}</style>" +
             text,
         "<style>h1{color:#c00;border-bottom:2px solid #c00}</style>" + text},
        {"declared by the rule that uses it", "<style>.note{--tint:#c00;color:var(--tint)}</style>" + text,
         "<style>.note{color:#c00}</style>" + text},
        {"declared in the attribute that uses it", "<p style='--tint:#c00;color:var(--tint, #00c)'>" + words,
         "<p style='color:#c00'>" + words},
        {"a name that holds nothing, without a fallback", "<style>p{color:var(--missing)}h1{color:#c00}</style>" + text,
         "<style>h1{color:#c00}</style>" + text},
    });
}

// A circle of names holds nothing, whatever fallbacks its names give, however the page comes to it first: a value
// that refers to one of its names takes its own fallback, or is left out.
TEST(PlainStyles, NamesThatReferToOneAnotherInACircleHoldNothing) {
    const std::string text = "<h1>Privacy</h1><p>" + words + "<p class=note>" + words;
    // --a needs --b, --b needs --c, and --c needs --a, while --self needs itself. Each name of the
    // larger circle has the fallback #c00, which appears nowhere in the expected page: if
    // resolving stopped at the first of these fallbacks, some of the text would turn red, and
    // which part would depend on the name that was met first.
    const std::string circle = ":root{--a:var(--b, #c00);--b:var(--c, #c00);--c:var(--a, #c00);--self:var(--self)}";
    const std::string plain = "<style>h1{color:#0a0}p{color:#00c}.note{color:#0a0}</style>" + text;
    // In the last two pairs border-left refers to a circle and gives no fallback. That declaration
    // alone goes, so no border is drawn, while the colour beside it in the same rule still holds.
    expectEachDrawnAlike({
        {"met at the first name",
         "<style>" + circle +
             "h1{color:var(--a, #0a0)}p{color:var(--b, #00c)}"
             ".note{color:var(--c, #0a0)}</style>" +
             text,
         plain},
        {"met at the last name",
         "<style>" + circle +
             ".note{color:var(--c, #0a0)}p{color:var(--b, #00c)}"
             "h1{color:var(--a, #0a0)}</style>" +
             text,
         plain},
        {"met through a name outside it",
         "<style>" + circle +
             ":root{--outside:var(--b, #00c)}h1{color:var(--a, #0a0)}p{color:var(--outside)}"
             ".note{color:var(--self, #0a0)}</style>" +
             text,
         plain},
        {"closed by a fallback",
         "<style>:root{--d:var(--missing, var(--d))}h1,.note{color:var(--d, #0a0)}"
         "p{color:#00c}</style>" +
             text,
         plain},
        {"without fallbacks",
         "<style>" + circle +
             "h1{color:#0a0;border-left:var(--self)}p{color:#00c}"
             ".note{color:#0a0;border-left:var(--a)}</style>" +
             text,
         plain},
        {"within one rule",
         "<style>h1,.note{--x:var(--y);--y:var(--x, #c00);color:#0a0;border-left:var(--y)}"
         "p{color:#00c}</style>" +
             text,
         plain},
    });
}

// Names that double what they hold, over and over, would make gigabytes of one line: what substitution writes is
// bounded, and what is beyond the bound is left out. A long page of ordinary names is drawn in full.
TEST(PlainStyles, SubstitutionIsBoundedButTakesAnOrdinaryLongPage) {
    const std::string fonts = "-apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto, \"Helvetica Neue\", Arial, "
                              "sans-serif, \"Apple Color Emoji\", \"Segoe UI Emoji\", \"Segoe UI Symbol\"";
    const std::string paragraph = "<p style='font-family:var(--font);color:var(--fg);border-left:var(--rule)'>";
    // Chosen together with the length of a paragraph to meet both assertions below.
    const int paragraphs = 1700;
    const std::string ordinary = "<style>:root{--font:" + fonts + ";--fg:#333;--rule:3px solid #c00}</style>" +
                                 repeated(paragraph + words, paragraphs);
    // Written out in each paragraph, its styles would make it longer than a page may be.
    const std::string writtenOut = "<p style='font-family:" + fonts + ";color:#333;border-left:3px solid #c00'>";
    // The page as it is given must be within the limit, and the same page with its names written
    // out must be beyond it; otherwise the comparison would not show that substitution may grow
    // past the size of a page. If the limit or the texts change, the number of paragraphs has to
    // be chosen again.
    ASSERT_LT(ordinary.size(), largestPage);
    ASSERT_GT(repeated(writtenOut + words, paragraphs).size(), largestPage);
    // The expected page has its styles in one rule instead of in each paragraph, so it is the
    // shorter of the two and within the limit as well.
    expectDrawnAlike(ordinary, "<style>p{font-family:" + fonts + ";color:#333;border-left:3px solid #c00}</style>" +
                                   repeated("<p>" + words, paragraphs));

    // --v0 holds 64 characters, and each further name holds the one before it twice with a space
    // between, so level n comes to 65 × 2^n - 1 characters: 129 at level 1, and over two thousand
    // million at level 25.
    const auto doublingNames = [](int levels) {
        std::string names = "--v0:" + repeated("x", 64) + ";";
        for (int level = 1; level <= levels; ++level)
            names += "--v" + std::to_string(level) + ":var(--v" + std::to_string(level - 1) + ") var(--v" +
                     std::to_string(level - 1) + ");";
        return names;
    };
    // The rule is left open here, and the pairs that use it add the closing brace.
    const std::string doubling = ":root{" + doublingNames(40);
    const std::string text = "<p>" + words + "<p class=last>" + words;
    // The bound has to hold for one reference in a sheet, for a reference in each of 200
    // attributes, and for 200 rules that each declare doubling names of their own. Each time the
    // font-family that is too long is left out, and the colour that the page gives the text is
    // still applied.
    expectEachDrawnAlike({
        {"in the sheet", "<style>" + doubling + "}p{font-family:var(--v40)}.last{color:#c00}</style>" + text,
         "<style>.last{color:#c00}</style>" + text},
        {"in each of many attributes",
         "<style>" + doubling + "}</style>" + repeated("<p style='font-family:var(--v30);color:#c00'>" + words, 200),
         repeated("<p style='color:#c00'>" + words, 200)},
        {"in each of many rules of their own",
         "<style>" + repeated(".last{" + doublingNames(25) + "font-family:var(--v25)}", 200) +
             ".last{color:#c00}</style>" + text,
         "<style>.last{color:#c00}</style>" + text},
    });
}

// Custom properties are inherited: an element's own declarations, in its rules or its style attribute, hold for it
// and all that it holds, over those of the elements around it.
TEST(PlainStyles, CustomPropertiesThatElementsDeclareHoldForWhatTheyHold) {
    // A name is worked out on the element that declares it, and the result is what the elements
    // inside inherit: --fg becomes #c00 on the card, so the other --base on the paragraph cannot
    // change it. On a single element the cascade is settled first. That is why color:var(--c)
    // finds a --c declared by a later rule, and why an important --c holds over a later plain one.
    const std::string text = "<h1>Privacy</h1><p>" + words;
    const std::string card = "<div class=card>" + text + "</div>";
    // Nesting decides before the root does. In the pair about the nearest declaration, a card
    // inside the div with #0a0 still has red paragraphs from its own --ink, the div's own
    // paragraph is green, and the root's #00c is left for the text outside both.
    expectEachDrawnAlike({
        {"declared in a rule",
         "<style>.card{--ink:#eee;background:#222}.card p{color:var(--ink)}</style>" + card + text,
         "<style>.card{background:#222}.card p{color:#eee}</style>" + card + text},
        {"declared in an attribute", "<div style='--ink:#c00'><p style='color:var(--ink)'>" + words + "</div>",
         "<div><p style='color:#c00'>" + words + "</div>"},
        {"the nearest declaration, the root's the last",
         "<style>:root{--ink:#00c}.card{--ink:#c00}p{color:var(--ink)}</style>" + text + card +
             "<div style='--ink:#0a0'>" + card + text + "</div>",
         "<style>p{color:#00c}.card p{color:#c00}</style>" + text + card + "<div>" + card +
             "<h1>Privacy</h1><p style='color:#0a0'>" + words + "</div>"},
        {"values of several words in shorthands",
         "<style>.card{--pad:4px 30px;--rule:3px solid #c00;--font:bold 20px serif}"
         ".card p{padding:var(--pad);border-left:var(--rule);font:var(--font)}</style>" +
             card,
         "<style>.card p{padding:4px 30px;border-left:3px solid #c00;font:bold 20px serif}</style>" + card},
        {"declared by a later rule for the same element",
         "<style>.x{color:var(--c)}.x.y{--c:#c00}</style><p class='x y'>" + words, "<p style='color:#c00'>" + words},
        {"an important declaration over a later one",
         "<style>p{--c:#c00 !important;color:var(--c)}.x{--c:#00c}</style><p class=x>" + words,
         "<p style='color:#c00'>" + words},
        {"computed where it is declared",
         "<style>:root{--base:#c00}.card{--fg:var(--base)}.card p{--base:#00c;color:var(--fg)}</style>" + card,
         "<style>.card p{color:#c00}</style>" + card},
        {"a fallback for a circle around it",
         "<div style='--a:var(--b);--b:var(--a)'><p style='color:var(--a, #c00)'>" + words + "</div>",
         "<div><p style='color:#c00'>" + words + "</div>"},
        {"a name that nothing around it declares, without a fallback",
         "<style>.card{--ink:#c00}p{color:var(--ink)}h1{color:#0a0}</style>" + text,
         "<style>h1{color:#0a0}</style>" + text},
        {"a gradient",
         "<style>.hero{--bg:linear-gradient(to right, #c00 50%, #00c 50%)}.hero div{background:var(--bg)}</style>"
         "<div class=hero><div style='width:200px;height:40px'></div></div>",
         "<div><div style='width:200px;height:40px;background:linear-gradient(to right, #c00 50%, #00c "
         "50%)'></div></div>"},
        {"in generated text, as the root has it",
         "<style>:root{--mark:'A'}.card{--mark:'B'}p::before{content:var(--mark)}</style>" + card,
         "<style>p::before{content:'A'}</style>" + card},
    });
}

// However the elements of a page refer to one another's custom properties, what resolving them writes is bounded:
// a page of such elements is shown, with what is beyond the bound left out. A long page of ordinary ones is shown in
// full.
TEST(PlainStyles, WhatElementsResolveIsBoundedButTakesAnOrdinaryLongPage) {
    const std::string fonts = "-apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto, \"Helvetica Neue\", Arial, "
                              "sans-serif, \"Apple Color Emoji\", \"Segoe UI Emoji\", \"Segoe UI Symbol\"";
    const std::string card =
        "<div class=card><p style='font-family:var(--font);color:var(--ink);border-left:var(--rule)'>";
    // With this many cards the page lies between nine tenths of the limit and the limit, which the
    // assertions below check. The rule for .card gives each of the 1500 divs three names, and its
    // paragraph uses them all.
    const int cards = 1500;
    const std::string ordinary = "<style>.card{--font:" + fonts + ";--ink:#333;--rule:3px solid #c00}</style>" +
                                 repeated(card + words + "</div>", cards);
    ASSERT_LT(ordinary.size(), largestPage);
    // A much shorter page would pass without showing that the bound leaves room for the longest
    // ordinary ones.
    ASSERT_GT(ordinary.size(), largestPage * 9 / 10);
    expectDrawnAlike(ordinary, "<style>p{font-family:" + fonts + ";color:#333;border-left:3px solid #c00}</style>" +
                                   repeated("<div><p>" + words + "</div>", cards));

    // Each element doubles what its parent's name holds, refers to itself, and closes a circle with its parent.
    const int depth = 400;
    std::string nested;
    // Level 1 declares --v1 as --v0 twice, --a as itself twice, and --b and --c as each other,
    // with --v1 as the fallback. The divs are not closed, so each lies within the one before it
    // and inherits its names; unbounded, the 64 characters of --v0 would double 400 times.
    for (int level = 1; level <= depth; ++level) {
        const std::string name = "--v" + std::to_string(level), parent = "--v" + std::to_string(level - 1);
        nested += "<div style='--a:var(--a)var(--a);" + name + ":var(" + parent + ") var(" + parent +
                  ");--b:var(--c, var(" + name + "));--c:var(--b)'>";
    }
    // Asks for the deepest name. Its font-family is left out, and the colour in the same attribute
    // has to remain.
    const std::string text = "<p style='color:#c00;font-family:var(--v" + std::to_string(depth) + ")'>" + words;
    // The plain page keeps the same depth of divs, so the two differ in their custom properties
    // and not in their nesting.
    expectDrawnAlike("<body style='--v0:" + repeated("x", 64) + "'>" + nested + text,
                     repeated("<div>", depth) + "<p style='color:#c00'>" + words);

    // A long custom property in a rule for thousands of elements: each would read it, and the page is refused.
    std::string whyNot;
    // 5000 paragraphs with 100,000 characters each would make 500 million to read. Here nothing is
    // left out to make the page fit: layOut returns null.
    EXPECT_EQ(HtmlPage::layOut("<style>p{--long:" + repeated("x", 100'000) + "}</style>" + repeated("<p>x", 5000),
                               viewWidth, viewHeight, whyNot),
              nullptr);
    // A refusal has to come with a reason.
    EXPECT_NE(whyNot, "");
}

// The two sheets differ in their quotes alone. The doubled backslash is a single one in the page,
// where CSS reads `\2014` as an escape.
TEST(PlainStyles, GeneratedTextInSingleQuotesIsShown) {
    expectDrawnAlike("<style>p::before{content:'Note: '}li::after{content:' \\2014'}</style><p>" + words,
                     "<style>p::before{content:\"Note: \"}li::after{content:\" \\2014\"}</style><p>" + words);
}

// As word processors write their sheets.
TEST(PlainStyles, ASheetInTheMarksOfAnHtmlCommentHoldsAllItsRules) {
    // The rules stand right against the marks: the first selector follows the opening one and the
    // last declaration comes before the closing one. A mark taken for part of either would cost
    // the page its colour and line height, or the heading its margin.
    const std::string text = "<p class=Normal>" + words + "<h1>Privacy</h1><p>" + words;
    const std::string rules = "p.Normal, h1\n\t{line-height:107%;color:#c00}\nh1{margin-bottom:0}";
    expectDrawnAlike("<style>\n<!--\n" + rules + "\n-->\n</style>" + text, "<style>" + rules + "</style>" + text);
}

// The view is a light one, whatever the page offers for a dark one.
TEST(PlainStyles, RulesForADarkSchemeDoNotApplyAndThoseForALightOneDo) {
    const std::string text = "<h1>Privacy</h1><p>" + words;
    const std::string light = "<style>h1{color:#c00}p{color:#00c}</style>" + text;
    // All the pairs should come to a red heading and blue paragraphs. The dark rules set a white
    // heading or a dark background, which would show at once if they applied. Negation turns the
    // answer round: `not all and (prefers-color-scheme: dark)` holds in a light view, and the same
    // with light does not.
    expectEachDrawnAlike({
        {"in @media",
         "<style>@media (prefers-color-scheme: dark){body{background:#111;color:#eee}h1{color:#fff}}"
         "@media (prefers-color-scheme: light){h1{color:#c00}}"
         "@media screen and (prefers-color-scheme: light){p{color:#00c}}</style>" +
             text,
         light},
        {"negated",
         "<style>@media not all and (prefers-color-scheme: dark){h1{color:#c00}}"
         "@media not all and (prefers-color-scheme: light){h1{color:#fff}}p{color:#00c}</style>" +
             text,
         light},
        {"in a style element's media",
         "<style media='(prefers-color-scheme: dark)'>body{background:#111}h1{color:#fff}</style>"
         "<style media='(prefers-color-scheme: light)'>h1{color:#c00}</style><style>p{color:#00c}</style>" +
             text,
         light},
    });
}

// A flex container whose text stands loose among its items keeps the library's layout.
TEST(PlainStyles, GridContainersAndFlexOnesWithLooseTextAreBlocksOfBlocks) {
    // The plain pages write out the layout that is expected: each child element is wrapped in a
    // block and so gets a line of its own, and the loose text gets no wrapper. An inline grid
    // stays in its line of text as an inline-block, with its children side by side.
    expectEachDrawnAlike({
        {"flex with loose text", "<div style='display:flex'><span>One</span><a>Two</a>three</div>",
         "<div><div>One</div><div><a>Two</a></div>three</div>"},
        {"grid by a class", "<style>.cards{display:grid;gap:8px}</style><section class=cards><b>One</b><i>Two</i>",
         "<section><div><b>One</b></div><div><i>Two</i></div>"},
        {"inline grid", "<p>Before <span style='display:inline-grid'><b>A</b><b>B</b></span> after",
         "<p>Before <span style='display:inline-block'><b>A</b><b>B</b></span> after"},
    });
}

// A gradient is drawn where it is given, in no colour that its stops do not give or lie between.
TEST(PlainStyles, GradientBackgroundsAreDrawnInTheirOwnColours) {
    // The attribute is left open after `background:`, so each use adds the value and the closing
    // quote.
    const std::string box = "<div style='width:200px;height:40px;background:";
    // Two stops at the same 50% meet without a blend, so two flat boxes can stand for them: 200 px
    // of #00c with 100 px of #c00 over its left half. The conic gradient falls back to the first
    // of its colours.
    expectEachDrawnAlike({
        {"hard stops", box + "linear-gradient(to right, #c00 50%, #00c 50%)'></div>",
         "<div style='width:200px;height:40px;background:#00c'><div style='width:100px;height:40px;background:#c00'>"},
        {"a gradient that cannot be drawn, in its first colour", box + "conic-gradient(#c00, #00c)'></div>",
         box + "#c00'></div>"},
    });

    for (const std::string gradient : {"linear-gradient(45deg, #c00, #00c)", "radial-gradient(circle, #c00, #00c)",
                                       "-webkit-linear-gradient(left, #c00 10%, #00c 90%)",
                                       "radial-gradient(ellipse at top left, #c00 20%, #00c)"}) {
        SCOPED_TRACE(gradient);
        // Without a margin the box lies in the top left corner of the picture, where the loops
        // below read its 200 by 40 pixels.
        const Bitmap bitmap = drawn("<body style='margin:0'>" + box + gradient + "'></div>").last;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                colours.insert(bitmap.pixels[static_cast<std::size_t>(y * viewWidth + x)]);
        // A flat fill would give a single colour, so this shows that a blend was really drawn.
        EXPECT_GT(colours.size(), 20u);
        for (const std::uint32_t colour : colours) {
            // Between #c00 and #00c red falls as fast as blue rises, so the two add up to 0xcc,
            // which is 204, all along: halfway they are 102 and 102. The tolerance of 2 leaves
            // room for rounding in both channels. Green is nought in either colour, so any of it
            // would come from outside the gradient, as the white of the page would.
            const std::uint32_t red = colour >> 16 & 0xff, green = colour >> 8 & 0xff, blue = colour & 0xff;
            EXPECT_EQ(green, 0u) << std::hex << colour;
            EXPECT_NEAR(static_cast<double>(red + blue), 0xcc, 2) << std::hex << colour;
        }
        // The box covers a part of the view only, so some white has to be left around it.
        EXPECT_TRUE(holdsColour(bitmap, 0xffffff)) << "the gradient spills out of its box";
    }
}

} // namespace
