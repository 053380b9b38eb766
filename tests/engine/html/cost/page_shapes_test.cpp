/*
 * Lays out a table of extreme pages and checks that each one is shown, or is refused with exactly
 * the reason the table gives. The table is built once by shapes() and walked by two tests: the
 * first lays out and paints every page, the second hands layOut a token that has already been
 * asked to stop. The last test builds a page of its own and lays it out in a child process with
 * little memory left, where the order matters: an ordinary page first, then the limit, then the
 * costly page.
 */
#include "engine/html/page.h"

#include "support/memory_short.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The count must not be negative: -1 cast to std::size_t becomes a huge number, and reserve would
// throw. Zero gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    all.reserve(text.size() * static_cast<std::size_t>(times));
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

// Sixty thousand selectors in one list, and a block of thousands of custom properties for them.
std::string longSelectorList(int selectors, int properties) {
    // The first selector is written out and the rest follow with their commas, so selectors must
    // be at least 1. With 3 selectors and 2 properties the rule reads
    // a,a,a{--0:0;--1:0;color:var(--1)}. The cases built from this show that the product of the
    // two numbers costs, not either alone: 60,000 by 13,900 and 15,000 by 3,500 (52.5 million) are
    // refused, while 60,000 by 10 and 100 by 13,900 (1.39 million) are shown.
    std::string page = "<style>a" + repeated(",a", selectors - 1) + "{";
    // The number is the property's name, so no declaration replaces an earlier one and the block
    // really holds that many properties.
    for (int property = 0; property < properties; ++property)
        page += "--" + std::to_string(property) + ":0;";
    // Both links match every selector in the list. The reference to --1 finds a declared property
    // only when there are at least two, since numbering starts at 0.
    return page + "color:var(--1)}</style><p><a>one</a> <a>two</a>";
}

// Commas go before names, so none trails at the end, where it would make the whole declaration
// invalid and leave nothing to test. familyList(3) gives f0,f1,f2, and a count below 1 still gives
// f0.
std::string familyList(int names) {
    std::string list = "f0";
    for (int name = 1; name < names; ++name)
        list += ",f" + std::to_string(name);
    return list;
}

struct Shape {
    // Names the case in failure messages, and also serves as the page's address in the test of
    // stopping, so it should differ from shape to shape.
    const char* what;
    std::string page;
    // "" for a page that is shown.
    std::string whyNot;
};

// Compared to the letter with what layOut reports, so a change of that wording has to be made here
// too, and in the last test, which spells it out again.
constexpr std::string_view longLayout = "its layout takes too long";

// Pages within the view's bounds that once ended the app, held a core for minutes, or overflowed a length: each is
// shown, or refused for what it costs, and its work heeds a stop asked for before it begins.
const std::vector<Shape>& shapes() {
    // Built on the first call and kept until the process ends, so both tests share the same
    // strings. Many lengths sit at or near 2147483647, the largest 32-bit signed integer, where
    // adding one more margin, padding or border passes the end: two margins of 2147483000 make
    // 4294966000. Others get there by multiplying, as a font of 1000000px holding one of 100000em
    // does. Elements are often left unclosed, which HTML allows and which saves bytes for the part
    // that matters.
    static const std::vector<Shape> all{
        {"a root element that is a table row", "<html style=display:table-row>", ""},
        {"every element a cell", "<style>*{display:table-cell}</style><p>one<p>two", ""},
        {"a root element that the html rule makes a cell", "<style>html{display:table-cell}</style><p>one", ""},
        {"a root element that the root rule makes a cell", "<style>:root{display:table-cell}</style><td>one", ""},
        {"a root element that is a row group", "<style>html{display:table-row-group}</style><tr><td>one", ""},
        {"a root element that is an inline table", "<html style='display:inline-table'><p>one", ""},
        {"a root element that is a column", "<html style='display:table-column'><p>one", ""},
        {"a root element that is hidden", "<html style='display:none'><p>one", ""},
        {"a root element that is a caption", "<html style='display:table-caption'><p>one", ""},
        {"a body that is a cell beside a root that is a row",
         "<html style=display:table-row><body style=display:table-cell><p>one", ""},
        {"sixty thousand selectors and thousands of custom properties", longSelectorList(60'000, 13'900),
         std::string(longLayout)},
        {"a quarter of those", longSelectorList(15'000, 3'500), std::string(longLayout)},
        {"sixty thousand selectors and a short block", longSelectorList(60'000, 10), ""},
        {"thousands of custom properties for a few selectors", longSelectorList(100, 13'900), ""},
        {"thousands of attributes of the root that a long list asks for",
         "<html" + repeated(" a", 20'000) + "><style>" + repeated("[b],", 12'000) + "p{color:red}</style>", ""},
        {"tens of thousands of unclosed references",
         "<style>p{color:" + repeated("var(", 65'000) + "</style><p style=--a:0>one", ""},
        {"unclosed references in a style attribute", "<p style='--a:0;color:" + repeated("var(", 60'000) + "'>one", ""},
        {"unclosed references each the fallback of the one before",
         "<style>p{color:" + repeated("var(--b,", 30'000) + "</style><p style=--a:0>one", ""},
        {"unclosed references to a name that the root declares",
         "<style>:root{--b:red}p{color:" + repeated("var(--b ", 30'000) + "</style><p style=--a:0>one", ""},
        {"unclosed references in an element's own rules",
         "<style>p{--a:0;color:" + repeated("var(--a,", 30'000) + "</style><p style=--c:0>one", ""},
        {"unclosed brackets in a selector list", "<style>" + repeated("a:is(", 50'000) + "{}</style><p>one", ""},
        {"references to a name that no element around declares, in hundreds of nested elements that declare others",
         "<style>div{--a:1;color:" + repeated("var(--x,)", 20'000) + "}</style><p style=--x:0></p>" +
             repeated("<div>", 400) + "one",
         std::string(longLayout)},
        {"a font-family list of thousands of names", "<p style='font-family:" + familyList(20'000) + "'>one", ""},
        {"pseudo-classes nested thousands deep",
         "<style>" + repeated(":not(", 20'000) + "a" + repeated(")", 20'000) + "{color:red}</style><a>one</a>",
         "its styles take too long to match"},
        {"a long argument of a pseudo-class tried on many elements",
         "<style>:not(" + repeated(".b", 10'000) + "){color:red}</style>" + repeated("<p>one", 4'000),
         "its styles take too long to match"},
        {"short arguments of pseudo-classes tried on many elements",
         "<style>" + repeated("li:not(:last-child),p:not(.b),", 200) + "a{color:red}</style>" +
             repeated("<p>one <a>two</a>", 4'000),
         ""},
        {"closing tags throughout a style sheet", "<style>" + repeated("</a", 80'000) + "</style><p>one", ""},
        {"a border as wide as a length can be", "<p style='border:2147483000px solid red'>one", ""},
        {"a position as far the other way", "<p style='position:relative;left:-2147483000px;top:-2147483000px'>one",
         ""},
        {"margins and paddings at the limits", "<div style='margin:2147483647px -2147483648px;padding:9e99px'>one", ""},
        {"a width and a height beyond any length",
         "<table style='width:1e12px;height:-1e12px'><tr><td style='width:9e40%'>one</table>", ""},
        {"boxes that end beyond the largest length",
         "<div style='margin-top:2147483647px'>one</div><p style='position:absolute;top:2147483600px'>two</p>"
         "<p style='padding-top:2147483600px;border:3px inset red'>three</p>",
         ""},
        {"list markers and backgrounds that end beyond it",
         "<ul><li style='margin-top:2147483600px'>one</ul><ol><li style='margin-left:2147483600px;"
         "list-style-type:cjk-ideographic'>two</ol><div "
         "style='height:2147483647px;background:linear-gradient(red,blue)'>"
         "three</div>",
         ""},
        {"a font as large as a length can be", "<p style='font-size:2147483000px'>one", ""},
        {"text below a margin as tall as a length can be", "<div style='margin-top:2147483000px'>one</div><p>two", ""},
        {"margins that add up beyond any length",
         "<div style='margin-top:2147483000px'><div style='margin-top:2147483000px'>one</div></div>", ""},
        {"a box placed as far as a length can go",
         "<p style='position:absolute;top:2147483600px;left:2147483600px'>one", ""},
        {"a bevelled box placed as far the other way",
         "<p style='position:absolute;top:-2147483600px;left:-2147483600px;border:5px inset red'>one", ""},
        {"lines as tall as a length can be", "<p style='line-height:2147483000px'>one<br>two", ""},
        {"lines and a font of less than nothing", "<p style='line-height:-2147483000px;font-size:-5px'>one<br>two", ""},
        {"a padding and a bevelled border at the limits",
         "<p style='padding:2147483000px;border:2147483000px outset red'>one", ""},
        {"list markers beside paddings and indents at the limits",
         "<ul><li style='padding-left:2147483000px;list-style-type:square'>one<li "
         "style='list-style-type:lower-greek;text-indent:-2147483000px'>two</ul>",
         ""},
        {"a written list marker as far the other way",
         "<ol style='margin-left:-2147483000px'><li style='list-style-type:cjk-ideographic'>one</ol>", ""},
        {"a table whose spacing, border, padding and cells are at the limits",
         "<table style='border-spacing:2147483000px' border=2147483000 cellpadding=2147483000><tr><td "
         "width=2147483000>one<td height=2147483000>two</table>",
         ""},
        {"a gradient as tall as a length can be",
         "<div style='height:2147483000px;background:linear-gradient(red,blue)'>one</div>", ""},
        {"a selector of twelve thousand steps, which the library reads at the square of their number",
         "<style>" + repeated("a ", 12'000) + "{color:red}</style><p>one", "its layout takes too much memory"},
        {"a long value inherited through hundreds of elements",
         "<style>html{visibility:" + std::string(28'000, 'x') + "}</style>" + repeated("<div>", 480) + "one", ""},
        {"a long value inherited through hundreds of elements, as long as a page may be",
         "<style>html{visibility:" + std::string(200'000, 'x') + "}</style>" + repeated("<div>", 480) + "one", ""},
        {"many blocks, rows and floats each as tall as a length can be",
         "<style>b{display:block;height:2147483647px;margin:2147483647px 0;padding:2147483647px 0}i{float:left;"
         "width:2147483647px;height:2147483647px}</style>" +
             repeated("<b></b>", 2'000) + repeated("<i></i>", 1'000) + "<table style=border-spacing:2147483647px>" +
             repeated("<tr style=height:2147483647px><td style=padding:2147483647px>a", 1'000) + "</table>",
         ""},
        {"many flex items as tall as a length can be, far apart",
         "<div style='display:flex;flex-flow:column wrap;gap:2147483647px'>" +
             repeated("<i style='height:2147483647px;margin:2147483647px'>a</i>", 1'000) + "</div>",
         ""},
        {"a font and margins that grow beyond any length",
         "<div style='font-size:1000000px'><div style='font-size:100000em;margin:100000em'>one</div></div>", ""},
        {"flex items whose margins add up beyond any length",
         "<div style=display:flex><i style=margin-right:1000000000px></i><i style=margin-left:2000000000px></i></div>",
         ""},
        {"a float whose top margin is as tall as a length can be",
         "<div style='float:left;margin-top:2147483647px'>one</div>", ""},
        {"a block centred within margins as wide as a length can be",
         "<center><div style='width:1px;margin:0 2147483647px'></div></center>", ""},
        {"a flex container whose margins are as wide as a length can be",
         "<div style='display:flex;margin:2147483647px'></div>", ""},
        {"a least height within paddings that add up beyond any length",
         "<div style='box-sizing:border-box;min-height:10px;padding:1500000000px 0'></div>", ""},
        {"text centred in a flex container as wide as a length can be",
         "<div style='display:flex;justify-content:center;width:2147483647px'>one</div>", ""},
        {"percentages of widths over a whole, nested",
         repeated("<div style='width:900%;margin-left:-900%;padding:900%'>", 30) + "one", ""},
        {"flex items in percentages of heights over a whole, nested",
         "<div style='display:flex;flex-direction:column;height:2147483000px'>" +
             repeated("<div style='display:flex;flex-direction:column;height:900%;flex-basis:900%'>", 30) + "one",
         ""},
        {"many table rows, each as tall as a length can be",
         "<style>tr{height:2147483000px}td{padding:2147483000px}</style><table style=border-spacing:2147483000px>" +
             repeated("<tr><td>one", 5'000) + "</table>",
         ""},
    };
    return all;
}

// Nothing is asked of the pixels: painting only has to come to an end without a crash, whatever
// the coordinates.
TEST(PageShapes, EachIsShownOrRefusedForWhatItCosts) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        // The bound is 262,144 bytes. The largest selector list, with 60,000 selectors and 13,900
        // properties, comes to about 248,000, so there is little room to raise either number.
        EXPECT_LE(shape.page.size(), std::size_t{256} << 10);
        // Fresh for each shape, so that a reason left by one page cannot be taken for the next
        // one's.
        std::string whyNot;
        const auto page = HtmlPage::layOut(shape.page, 600, 400, whyNot);
        // Checked for shown pages as well, whose reason must be empty. A page that is shown when a
        // refusal was expected fails here too.
        EXPECT_EQ(whyNot, shape.whyNot);
        // A refused page is a null pointer, and the painting below would read its size.
        if (!page) continue;
        Bitmap bitmap(600, 400);
        // Paints the top of the page and then a part near its end, starting 400 above the bottom:
        // 600 for a page 1,000 high. A page lower than 400 gives a negative start, -300 for a
        // height of 100, so painting from above the page is tried as well. The height is a float,
        // which near 2147483647 no longer holds single pixels.
        for (const float top : {0.0f, page->size().height - 400})
            page->paint(bitmap, {1.5f, 1.5f}, top);
    }
}

// A layout that was asked to stop before it began does none of the page's work, however costly, and refuses none.
TEST(PageShapes, EachStopsOnceAskedTo) {
    const auto stopped = std::make_unique<std::stop_source>();
    // Asked before any token is taken, so every layout below sees the request from its first
    // check.
    stopped->request_stop();
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        // The width is 601 where the test before used 600. A refusal is remembered for the view it
        // was made for, and a remembered one is reported even to a layout that has been stopped,
        // so the same view could bring back the old reason.
        std::string whyNot;
        // Each from an address of its own, so that no refusal of the test before stands for it.
        EXPECT_EQ(HtmlPage::layOut(shape.page, 601, 400, whyNot, stopped->get_token(), shape.what), nullptr);
        // Expected of every shape, including those the table says are refused: the stop has to
        // come before the work that would find them too costly.
        EXPECT_EQ(whyNot, "its layout was stopped");
    }
}

// The library keeps a copy of a rule's declarations for each selector of its list, which for a long list given a long
// block takes hundreds of megabytes: such a page is refused for it before the copies are made.
TEST(PageShapes, ALongListGivenALongBlockIsRefusedBeforeTheLibraryCopiesTheBlock) {
    if (addressesSanitized) GTEST_SKIP() << "the address sanitizer ends a process that runs out of memory";
    // In this style the child starts the test program anew and runs this test from its beginning,
    // instead of carrying on from a copy of a process in which other tests have already used
    // memory and threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two thousand selectors make up only about 4,000 bytes; the rest of the page goes to the
    // block.
    std::string page = "<style>a" + repeated(",a", 1'999) + "{";
    // Stops at the first size of 256,000 bytes or more, which leaves room under 262,144 for the
    // ending. At 6 bytes each that is about 42,000 declarations, and a copy for each of 2,000
    // selectors would make some 84 million. They all name the same property, so it is the length
    // of the block that counts here and not the number of different names.
    while (page.size() < std::size_t{250} << 10)
        page += "--x:0;";
    page += "color:red}</style><p><a>one</a>";
    // The child ends with 2 if even an ordinary page fails, and with 3 if memory could not be
    // limited, so neither passes for a refusal. Since 0 only says that the end was reached, the
    // reason printed to stderr has to match too. That reason is the proof that the copies were not
    // begun: running out of memory is reported in other words. The ordinary page goes first so
    // that what every page needs is made before memory is short.
    EXPECT_EXIT(
        {
            leaveMemoryToLayouts();
            std::string whyNot;
            if (!HtmlPage::layOut("<p>words", 600, 400, whyNot)) std::_Exit(2);
            // Far more than the page takes once refused, far less than the copies.
            const auto memoryShort = std::make_unique<MemoryShort>(std::size_t{256} << 20);
            if (!memoryShort->limited) std::_Exit(3);
            HtmlPage::layOut(page, 600, 400, whyNot);
            std::fprintf(stderr, "%s\n", whyNot.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "its layout takes too long");
}

} // namespace
