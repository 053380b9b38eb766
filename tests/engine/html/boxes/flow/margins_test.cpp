/*
 * Checks how vertical margins combine by drawing pages in pairs and comparing their pixels. One
 * page of a pair leaves its gaps to margins, the other spells out the expected gaps as blocks of
 * fixed height, and expectDrawnAlike paints both at one view size and wants identical bitmaps. The
 * coloured and blank pieces come from band and gap, so a gap of the wrong size moves a band and
 * shows. The last test compares no pictures: it only asks that margins near the ends of a 32-bit
 * integer still give a layout.
 */
#include "engine/html/page.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int viewWidth = 300, viewHeight = 240;

// The doctype keeps the page out of quirks mode, and the rule removes the body's margin, which
// would tell the pages of a pair apart. With a usual body margin of 8px, a 24px margin at the top
// of the page would absorb it and leave 24, while gap(24) would add to it and make 32.
Bitmap painted(const std::string& html) {
    return paintedPage("<!DOCTYPE html><style>body{margin:0}</style>" + html, viewWidth, viewHeight).bitmap;
}

// A page whose margins meet, and the same page with each gap written out in pixels.
struct Case {
    const char* name;
    // In the plain page, elements that have margins by default, such as h1 and p, need an explicit
    // margin of 0 wherever it could show, or their own would add to the written gaps.
    std::string collapsing, plain;
};

void expectDrawnAlike(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Bitmap picture = painted(each.collapsing);
        // Two blank pages would compare equal, so the first must show something; the equality
        // below then holds the second to it.
        EXPECT_GT(inkedPixels(picture), 0);
        EXPECT_TRUE(picture.pixels == painted(each.plain).pixels);
    }
}

// A band of colour, of a height in pixels, with no margins of its own unless given some.
std::string band(const char* colour, int height, const std::string& style = "") {
    // The extra style comes last, so a height or background in it would win over the ones before
    // it. It must hold no single quote, which would end the attribute.
    return "<div style='background:" + std::string(colour) + ";height:" + std::to_string(height) + "px;" + style +
           "'></div>";
}

// Its height is what holds margins apart: a gap of 0 would be an empty block, and margins would
// meet through it.
std::string gap(int height) {
    return "<div style='height:" + std::to_string(height) + "px'></div>";
}

// Cases that need a margin on one of these bands write the band again with the same colour and
// height, so that it still matches them in the plain page.
const std::string above = band("#0a0", 10), below = band("#00c", 10);

TEST(HtmlMargins, MarginsThatMeetCollapseIntoOne) {
    // Narrower than the page and taller than the band that follows it, so both stay visible. It
    // has to start below the whole 20px margin, level with the top of that band.
    const std::string floated = "<div style='float:left;width:40px;height:15px;background:#fc0'></div>";
    // The gap is the largest positive margin plus the most negative one. Through parents, 10, -5,
    // 30 and -20 give 30 - 20 = 10. With -10 and -25 alone the gap is -25: the green band spans 40
    // to 70, the blue one starts at 45 and covers it to 55, which leaves the 5px and 15px of green
    // in the plain page.
    expectDrawnAlike({
        {"a heading's through the blocks around it",
         above + "<div><div><div><h1 style='margin:30px 0;background:#c00'>Privacy</h1></div></div></div>" + below,
         above + gap(30) + "<h1 style='margin:0;background:#c00'>Privacy</h1>" + gap(30) + below},
        {"a first child's and its parent's, the larger",
         above + "<section style='margin-top:12px'><p style='margin:30px 0 0;background:#c00'>We keep nothing.</p>" +
             "</section>" + below,
         above + gap(30) + "<p style='margin:0;background:#c00'>We keep nothing.</p>" + below},
        {"a last child's and its parent's",
         above + "<div style='margin-bottom:8px'><div><p style='margin:0 0 25px;background:#c00'>Text</p></div></div>" +
             below,
         above + "<p style='margin:0;background:#c00'>Text</p>" + gap(25) + below},
        {"a table's, which has none of its own",
         above + "<table style='border-spacing:0'><tr><td style='padding:0'>" + band("#c00", 10, "width:50px") +
             "</td></tr></table>" + below,
         above + band("#c00", 10, "width:50px") + below},
        {"siblings', the larger", band("#0a0", 10, "margin-bottom:30px") + band("#00c", 10, "margin-top:20px"),
         above + gap(30) + below},
        {"a positive and a negative one, their sum",
         band("#0a0", 10, "margin-bottom:30px") + band("#00c", 10, "margin-top:-12px"), above + gap(18) + below},
        {"negative ones, the most negative",
         gap(40) + band("#0a0", 30, "margin-bottom:-10px") + band("#00c", 10, "margin-top:-25px"),
         gap(40) + band("#0a0", 5) + below + band("#0a0", 15)},
        {"the largest positive plus the most negative, through parents",
         "<div style='margin-bottom:10px'>" + band("#0a0", 10, "margin-bottom:-5px") + "</div>" +
             "<div style='margin-top:30px'>" + band("#00c", 10, "margin-top:-20px") + "</div>",
         above + gap(10) + below},
        {"a block's first child's at the top of the page",
         "<main><article><h2 style='margin:24px 0;background:#c00'>Terms</h2></article></main>",
         gap(24) + "<h2 style='margin:0;background:#c00'>Terms</h2>"},
        {"a float after a block, below its last child's margin",
         band("#0a0", 10, "margin-bottom:10px") +
             "<div><div><div><p style='margin:20px 0;background:#c00'>Text</p></div></div></div>" + floated + below,
         above + gap(20) + "<p style='margin:0;background:#c00'>Text</p>" + gap(20) + floated + below},
    });
}

// A block with nothing in flow in it lets the margins around it meet through it, its own with them.
TEST(HtmlMargins, MarginsMeetThroughEmptyBlocks) {
    // An empty block's top and bottom margins join the same set as its neighbours'. Around the
    // empty header, 10, 16, 16 and 12 meet and leave 16, not a sum.
    expectDrawnAlike({
        {"an empty block's own", above + "<div style='margin:25px 0'></div>" + below, above + gap(25) + below},
        {"an empty header's children's, with its siblings'",
         band("#0a0", 10, "margin-bottom:10px") + "<header><nav><ul style='margin:16px 0'></ul></nav></header>" +
             band("#00c", 10, "margin-top:12px"),
         above + gap(16) + below},
        {"empty blocks at the top of their parent",
         above + "<div><div style='margin-bottom:20px'></div><p style='margin-top:5px;background:#c00'>Text</p></div>",
         above + gap(20) + "<p style='margin:0;background:#c00'>Text</p>"},
        {"blocks of white space, comments and hidden elements",
         above + "<header>\n  <!-- the menu -->\n  </header><nav> <span> </span> <script>menu()</script></nav>" +
             "<div><input type=hidden><template>menu</template></div>" + below,
         above + below},
        {"a float beside an empty block, which stays out of flow",
         above + "<div style='margin:20px 0'><div style='float:right;width:40px;height:5px;background:#c00'></div>" +
             "</div>" + below,
         above + gap(20) + "<div style='float:right;width:40px;height:5px;background:#c00'></div>" + below},
    });
}

// Borders, padding, clearance, formatting contexts of their own, and flex and grid containers keep margins apart.
TEST(HtmlMargins, WhatStandsBetweenMarginsKeepsThemApart) {
    const std::string child = band("#c00", 10, "margin:20px 0");
    // Margins kept apart add up with what separates them: padding gives 3 + 20 = 23, hidden
    // overflow 10 + 20 = 30, and the flex column 5 + 20 = 25 above and 20 + 20 = 40 between its
    // items. The cleared band lands at 40, the float's bottom edge, and not at 70, because its
    // 30px margin is not added to the clearance.
    expectDrawnAlike({
        {"a parent's border", above + "<div style='border-top:2px solid #000'>" + child + "</div>" + below,
         above + "<div style='height:2px;background:#000'></div>" + gap(20) + band("#c00", 10) + gap(20) + below},
        {"a parent's padding", above + "<div style='padding:3px 0'>" + child + "</div>" + below,
         above + gap(23) + band("#c00", 10) + gap(23) + below},
        {"a parent whose overflow is hidden",
         above + "<div style='overflow:hidden;margin:10px 0'>" + child + "</div>" + below,
         above + gap(30) + band("#c00", 10) + gap(30) + below},
        {"a table cell",
         "<table style='border-spacing:0;margin:0;width:100%'><tr><td style='padding:0'>" + child +
             "</td></tr></table>" + below,
         gap(20) + band("#c00", 10) + gap(20) + below},
        {"a float", above + "<div style='float:left;width:100px'>" + child + "</div>",
         above + gap(20) + band("#c00", 10, "width:100px")},
        {"an inline block",
         above + "<div style='display:inline-block;width:100px;vertical-align:top'>" + child + "</div>",
         above + gap(20) + band("#c00", 10, "width:100px")},
        {"clearance",
         "<div style='float:left;width:50px;height:40px;background:#0a0'></div>" +
             band("#00c", 10, "clear:both;margin-top:30px"),
         "<div style='width:50px;height:40px;background:#0a0'></div>" + below},
        {"a flex column's items, with it and with each other",
         above + "<div style='display:flex;flex-direction:column;margin-top:5px'>" + child + child + "</div>",
         above + gap(25) + band("#c00", 10) + gap(40) + band("#c00", 10) + gap(20)},
    });
}

} // namespace

// Margins far beyond any page, positive and negative, meet without leaving the numbers that lay a page out.
TEST(HtmlMargins, PagesOfAbsurdMarginsAreLaidOut) {
    // Added as 32-bit integers these would overflow: 2000000000 and 1999999999 make 3999999999,
    // past 2147483647. The markup goes to layOut directly, without the doctype and body rule that
    // painted adds.
    for (const std::string& margins : std::vector<std::string>{
             "<div style='margin:2000000000px 0'><div style='margin-top:-2000000000px'>"
             "<p style='margin:1999999999px 0'>Text</p></div></div>",
             "<div style='margin-bottom:-2147483000px'></div><p style='margin-top:2147483000px'>Text</p>",
             "<div style='float:left;margin:2000000000px 0'>f</div><p style='clear:both;margin-top:-2000000000px'>Text",
             "<p style='margin-top:-2147483000px'>Text</p>" + std::string(200, ' ') +
                 "<div style='margin:-2000000000px 0'></div><p style='margin-top:-2000000000px'>Text</p>",
         }) {
        SCOPED_TRACE(margins);
        std::string whyNot;
        EXPECT_NE(HtmlPage::layOut(margins, viewWidth, viewHeight, whyNot), nullptr) << whyNot;
    }
}
