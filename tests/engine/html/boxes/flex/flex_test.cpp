/*
 * Checks flex layout by drawing each page twice, once with a flex container and once with floats,
 * absolute positions or plain blocks, and requiring the same pixels. flexBox() builds the
 * container and placed() the boxes where its items should land, and expectEachDrawnAlike() renders
 * both through drawn() and compares them. The expected places are worked out by hand from a
 * container 300 px wide. The last test compares no pictures and asks whether deeply nested
 * containers are laid out at all.
 */
#include "engine/html/page.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Wider than the 300 px containers, so that an item which overflows its container still shows up
// in the picture.
constexpr int viewWidth = 400, viewHeight = 300;

// The items of the rows and columns are green and red by turns, as are the boxes placed where they should stand.
const std::string styles = "<style>body{margin:0;font:16px/20px sans-serif}.c{width:300px}"
                           ".c>*,.p>*{background:#4a8}.c>:nth-child(2n),.p>:nth-child(2n){background:#d64}</style>";

// Both pages of a case get the same style sheet, so fonts, margins and colours cannot account for
// a difference.
PaintedPage drawn(const std::string& html) {
    return paintedPage(styles + html, viewWidth, viewHeight);
}

// A flex container 300 px wide of empty items with the given styles.
std::string flexBox(const std::string& style, std::initializer_list<std::string> items) {
    // The class gives the width and the colours. The items are empty, so one without a height is
    // visible only if the layout stretches it.
    std::string html = "<div class=c style='display:flex;" + style + "'>";
    for (const std::string& item : items)
        html += "<div style='" + item + "'></div>";
    return html + "</div>";
}

// Pixels from the top left corner of the block. These are content sizes, to which the boxes here
// add no border or padding.
struct Placed {
    int left, top, width, height;
};

// The same boxes at the places where the container's layout puts them, in a block of that height.
std::string placed(int height, std::initializer_list<Placed> boxes) {
    // position:relative makes this block the origin for its boxes. They add nothing to its height,
    // which is why it has to be given. List them in the order of the items' source, not as they
    // appear on screen, since the colours go by nth-child: in the "order" case the leftmost box
    // comes last.
    std::string html = "<div class=p style='position:relative;width:300px;height:" + std::to_string(height) + "px'>";
    for (const Placed& box : boxes)
        html += "<div style='position:absolute;left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
                "px;width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) + "px'></div>";
    return html + "</div>";
}

// A page that a flex container lays out, and the same page written without one, which browsers draw alike.
struct Case {
    const char* what;
    std::string flex, plain;
};

void expectEachDrawnAlike(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        // Names the case in each failure below, as one test runs through several.
        SCOPED_TRACE(each.what);
        const PaintedPage flex = drawn(each.flex), plain = drawn(each.plain);
        EXPECT_EQ(flex.size.height, plain.size.height);
        // A comparison inside EXPECT_TRUE fails with a short message, where EXPECT_EQ would print
        // the pixels as well.
        EXPECT_TRUE(flex.bitmap.pixels == plain.bitmap.pixels);
    }
}

} // namespace

TEST(FlexLayout, RowsAndColumnsAndTheirReversesWrapOrNot) {
    // Items without a height or width stretch: to 30, the tallest of the row, or to the full 300
    // of the column. A reversed row starts at the right edge, so 300 - 50 = 250, then 250 - 60 =
    // 190. Three items of 120 need 360, so the third wraps to y = 30, below the tallest of its
    // line. In wrap-reverse that line comes first, at 0 to 10, and the items of the other rest on
    // its lower edge at 40: the one of 20 starts at 20 and the one of 30 at 10.
    expectEachDrawnAlike({
        {"a row", flexBox("", {"width:50px", "width:60px;height:30px", "width:70px;height:10px"}),
         placed(30, {{0, 0, 50, 30}, {50, 0, 60, 30}, {110, 0, 70, 10}})},
        {"a row in reverse",
         flexBox("flex-direction:row-reverse", {"width:50px;height:20px", "width:60px;height:20px"}),
         placed(20, {{250, 0, 50, 20}, {190, 0, 60, 20}})},
        {"a column", flexBox("flex-direction:column", {"height:20px", "width:60px;height:30px"}),
         placed(50, {{0, 0, 300, 20}, {0, 20, 60, 30}})},
        {"a column in reverse", flexBox("flex-direction:column-reverse;height:100px", {"height:20px", "height:30px"}),
         placed(100, {{0, 80, 300, 20}, {0, 50, 300, 30}})},
        {"wrapping",
         flexBox("flex-wrap:wrap", {"width:120px;height:20px", "width:120px;height:30px", "width:120px;height:10px"}),
         placed(40, {{0, 0, 120, 20}, {120, 0, 120, 30}, {0, 30, 120, 10}})},
        {"wrapping in reverse",
         flexBox("flex-wrap:wrap-reverse",
                 {"width:120px;height:20px", "width:120px;height:30px", "width:120px;height:10px"}),
         placed(40, {{0, 20, 120, 20}, {120, 10, 120, 30}, {0, 0, 120, 10}})},
    });
}

TEST(FlexLayout, LinesAreSetAcrossAContainerOfAGivenSize) {
    const std::string item = "width:120px;height:20px";
    // Two lines of 20 leave 60 of the 100 px: 30 above them when centred, all 60 between them when
    // spaced. In the column case three items fill the 60 px of height and the fourth starts a
    // second column. The two columns of 120 share the spare 60 px of width, so each becomes 150
    // wide and the second starts at 150, while the items keep their 120.
    expectEachDrawnAlike({
        {"lines in the middle", flexBox("flex-wrap:wrap;height:100px;align-content:center", {item, item, item}),
         placed(100, {{0, 30, 120, 20}, {120, 30, 120, 20}, {0, 50, 120, 20}})},
        {"lines spaced between", flexBox("flex-wrap:wrap;height:100px;align-content:space-between", {item, item, item}),
         placed(100, {{0, 0, 120, 20}, {120, 0, 120, 20}, {0, 80, 120, 20}})},
        {"columns that wrap and stretch",
         flexBox("flex-direction:column;flex-wrap:wrap;height:60px", {item, item, item, item}),
         placed(60, {{0, 0, 120, 20}, {0, 20, 120, 20}, {0, 40, 120, 20}, {150, 0, 120, 20}})},
    });
}

TEST(FlexLayout, ItemsAreJustifiedAlongTheirLine) {
    // Three items of 50 leave 150 px. Spaced between, that is two gaps of 75; spaced around, 50
    // for each item with half of it, 25, at the ends. Three items of 60 leave 120, which makes
    // four even gaps of 30. With auto margins the 150 px are split among the three that lie along
    // the row, 50 each, and the item with margin:auto is centred in the height as well, at (60 -
    // 20) / 2 = 20.
    expectEachDrawnAlike({
        {"justified to the centre",
         flexBox("justify-content:center", {"width:50px;height:20px", "width:100px;height:20px"}),
         placed(20, {{75, 0, 50, 20}, {125, 0, 100, 20}})},
        {"justified to the end",
         flexBox("justify-content:flex-end", {"width:50px;height:20px", "width:100px;height:20px"}),
         placed(20, {{150, 0, 50, 20}, {200, 0, 100, 20}})},
        {"spaced between",
         flexBox("justify-content:space-between",
                 {"width:50px;height:20px", "width:50px;height:20px", "width:50px;height:20px"}),
         placed(20, {{0, 0, 50, 20}, {125, 0, 50, 20}, {250, 0, 50, 20}})},
        {"spaced around",
         flexBox("justify-content:space-around",
                 {"width:50px;height:20px", "width:50px;height:20px", "width:50px;height:20px"}),
         placed(20, {{25, 0, 50, 20}, {125, 0, 50, 20}, {225, 0, 50, 20}})},
        {"spaced evenly",
         flexBox("justify-content:space-evenly",
                 {"width:60px;height:20px", "width:60px;height:20px", "width:60px;height:20px"}),
         placed(20, {{30, 0, 60, 20}, {120, 0, 60, 20}, {210, 0, 60, 20}})},
        {"auto margins",
         flexBox("height:60px", {"width:50px;height:20px", "width:50px;height:20px;margin-left:auto",
                                 "width:50px;height:20px;margin:auto"}),
         placed(60, {{0, 0, 50, 20}, {100, 0, 50, 20}, {200, 20, 50, 20}})},
        {"order",
         flexBox("", {"order:2;width:50px;height:20px", "width:60px;height:20px", "order:-1;width:70px;height:20px"}),
         placed(20, {{130, 0, 50, 20}, {70, 0, 60, 20}, {0, 0, 70, 20}})},
    });
}

TEST(FlexLayout, ItemsAreAlignedAcrossTheirLineAndStretchedUnlessTheyAreSized) {
    // Centring a height of 20 in 60 gives a top of 20, and an item of 40 set to the end also
    // starts at 20. An item stretches if it has no size of its own across the line, here to 60
    // high or 300 wide. In the last case the first item takes 90 px: 50 of content and 10 each
    // side for padding with border and for margin. The second gets the other 210, of which its
    // padding leaves 200.
    expectEachDrawnAlike({
        {"aligned across",
         flexBox("align-items:center;height:60px",
                 {"width:50px;height:20px", "width:50px;height:40px;align-self:flex-end",
                  "width:50px;height:20px;align-self:flex-start", "width:50px;align-self:stretch"}),
         placed(60, {{0, 20, 50, 20}, {50, 20, 50, 40}, {100, 0, 50, 20}, {150, 0, 50, 60}})},
        {"centred in a column",
         flexBox("flex-direction:column;align-items:center",
                 {"width:100px;height:20px", "width:50px;height:20px;align-self:flex-end",
                  "height:20px;align-self:stretch"}),
         placed(60, {{100, 0, 100, 20}, {250, 20, 50, 20}, {0, 40, 300, 20}})},
        {"margins, borders and padding",
         flexBox("align-items:flex-start", {"width:50px;height:20px;margin:5px 10px;padding:5px;border:5px solid #03c",
                                            "flex:1;height:20px;margin-top:10px;padding:0 5px"}),
         "<div class=p style='position:relative;width:300px;height:45px'><div "
         "style='position:absolute;left:10px;top:5px;width:50px;height:20px;padding:5px;border:5px solid "
         "#03c'></div><div style='position:absolute;left:90px;top:10px;width:200px;height:20px;padding:0 "
         "5px'></div></div>"},
    });
}

TEST(FlexLayout, GapsStandBetweenItemsAndBetweenLines) {
    // A single gap property names the row gap first and the column gap second. Two items of 130
    // with 20 between them take 280, so the third wraps and starts at 20 + 10 = 30. With a column
    // gap of 40 the two fill the 300 px exactly and must still share a line; no gap counts after
    // the last item.
    expectEachDrawnAlike({
        {"gaps",
         flexBox("flex-wrap:wrap;gap:10px 20px",
                 {"width:130px;height:20px", "width:130px;height:20px", "width:130px;height:20px"}),
         placed(50, {{0, 0, 130, 20}, {150, 0, 130, 20}, {0, 30, 130, 20}})},
        {"row and column gaps",
         flexBox("flex-wrap:wrap;row-gap:5px;column-gap:40px",
                 {"width:130px;height:20px", "width:130px;height:20px", "width:130px;height:20px"}),
         placed(45, {{0, 0, 130, 20}, {170, 0, 130, 20}, {0, 25, 130, 20}})},
    });
}

TEST(FlexLayout, ItemsGrowAndShrinkByTheirFactorsWithinTheirSmallestAndLargestSizes) {
    // Growing shares the spare 240 px as 1 to 2, giving 80 and 160. Shrinking weighs the factor by
    // the base size: 100 px too many are split 200 to 600, so the items lose 25 and 75. flex:1
    // starts from a base of 0 and flex:1 1 100px from 100, so 140 spare px make them 70 and 170.
    // In the last case the third item is raised to 100 and the first stops at 50, and what it
    // cannot take goes to the second, which gets 150 rather than 100.
    expectEachDrawnAlike({
        {"growing", flexBox("", {"flex-grow:1;height:20px", "flex-grow:2;height:20px", "width:60px;height:20px"}),
         placed(20, {{0, 0, 80, 20}, {80, 0, 160, 20}, {240, 0, 60, 20}})},
        {"shrinking", flexBox("", {"width:200px;height:20px", "flex:0 3 200px;height:20px"}),
         placed(20, {{0, 0, 175, 20}, {175, 0, 125, 20}})},
        {"bases and shorthands",
         flexBox("", {"flex:1;height:20px", "flex:1 1 100px;height:20px", "flex:none;width:40px;height:20px",
                      "flex-basis:20px;height:20px"}),
         placed(20, {{0, 0, 70, 20}, {70, 0, 170, 20}, {240, 0, 40, 20}, {280, 0, 20, 20}})},
        {"the smallest and largest sizes",
         flexBox("", {"flex:1;max-width:50px;height:20px", "flex:1;height:20px",
                      "flex:0 5 10px;min-width:100px;height:20px"}),
         placed(20, {{0, 0, 50, 20}, {50, 0, 150, 20}, {200, 0, 100, 20}})},
    });
}

TEST(FlexLayout, ItemsOfTextStandAsTheyDoInRowsOfFloats) {
    // Text standing directly in a container becomes an item of its own. The plain pages reach the
    // same places by other means: a line height of 60 centres one line, two breaks push the text
    // to the third line of 20 px, and a right float stands for an auto margin. A list item that is
    // a flex container draws no marker, hence list-style:none. The block with overflow:hidden
    // stays beside the float instead of flowing under it, as the second item does.
    expectEachDrawnAlike({
        {"text alone, centred both ways",
         "<div "
         "style='display:flex;justify-content:center;align-items:center;width:300px;height:60px;background:#4a8'>Get "
         "the app</div>",
         "<div style='width:300px;height:60px;background:#4a8;text-align:center;line-height:60px'>Get the app</div>"},
        {"text alone in a column, at its end",
         "<div "
         "style='display:flex;flex-direction:column;justify-content:flex-end;align-items:flex-end;width:300px;height:"
         "60px;background:#4a8'>Get the app</div>",
         "<div style='width:300px;height:60px;background:#4a8;text-align:right;line-height:20px'><br><br>Get the "
         "app</div>"},
        {"items of text",
         "<div class=c style='display:flex;gap:8px'><div>Name</div><div>Links</div><div "
         "style='margin-left:auto'>App</div></div>",
         "<div class=p style='width:300px;overflow:hidden'><div style='float:left;margin-right:8px'>Name</div><div "
         "style='float:left'>Links</div><div style='float:right'>App</div></div>"},
        {"an inline flex box",
         "<div>A <span style='display:inline-flex'><b style='background:#4a8'>B</b><b "
         "style='background:#d64'>C</b></span> D</div>",
         "<div>A <span style='display:inline-block'><b style='display:inline-block;background:#4a8'>B</b><b "
         "style='display:inline-block;background:#d64'>C</b></span> D</div>"},
        {"a list item of a mark and text",
         "<ul style='width:300px'><li style='display:flex;gap:16px;align-items:flex-start'><span style='flex:0 0 "
         "40px;background:#4a8'>1.</span><span>We keep your place on your device, and nowhere else.</span></ul>",
         "<ul style='width:300px'><li style='list-style:none'><span "
         "style='float:left;width:40px;margin-right:16px;background:#4a8'>1.</span><div style='overflow:hidden'>We "
         "keep your place on your device, and nowhere else.</div></ul>"},
        {"a footer at the foot of a full column",
         "<div style='display:flex;flex-direction:column;min-height:200px;width:300px'><div>Policy</div><div "
         "style='flex:1'></div><div style='background:#4a8'>Footer</div></div>",
         "<div style='position:relative;height:200px;width:300px'><div>Policy</div><div "
         "style='position:absolute;bottom:0;width:300px;background:#4a8'>Footer</div></div>"},
    });
}

// Elements before and after others that a rule names but gives no content are no items, a container of no items
// is as tall as its styles make it, and a sticky box stands in the flow, where the page's title follows it.
TEST(FlexLayout, BoxesThatBrowsersMakeNoneOfOrKeepInTheFlowStandAsThere) {
    // Were the two elements without content taken as items, the 10 px gaps around them would move
    // the boxes from 0 and 60 to 10 and 70. Containers without items have nothing to divide their
    // spare space among, and must still come out 40 and 30 px high. After the sticky header the
    // title starts at 48: 40 for the header and 8 for its own margin.
    expectEachDrawnAlike({
        {"rules for elements before and after that give no content",
         "<style>.f::before,.f::after{box-sizing:border-box}</style><div class=f style='display:flex;gap:10px'>"
         "<i style='width:50px;height:20px;background:#4a8'></i><i style='width:50px;height:20px;background:#d64'></i>"
         "</div>",
         "<div style='position:relative;height:20px'><i "
         "style='position:absolute;left:0;top:0;width:50px;height:20px;background:#4a8'></i><i "
         "style='position:absolute;left:60px;top:0;width:50px;height:20px;background:#d64'></i></div>"},
        {"empty containers that space their items",
         "<div style='display:flex;justify-content:space-around;align-content:space-around;flex-wrap:wrap;height:40px;"
         "background:#4a8'></div><div style='display:flex;flex-direction:column;justify-content:space-evenly;"
         "min-height:30px;background:#d64'></div>",
         "<div style='height:40px;background:#4a8'></div><div style='height:30px;background:#d64'></div>"},
        {"a sticky header",
         "<div style='position:sticky;top:0;display:flex;height:40px;background:#4a8'><b>Harbour Lamp</b></div><h1 "
         "style='margin:8px 0 0'>Privacy</h1>",
         "<div style='height:40px;background:#4a8'><div><b>Harbour Lamp</b></div></div><h1 style='margin:8px 0 "
         "0'>Privacy</h1>"},
    });
}

// Repeats the opening tags, puts the content in once and repeats the closing tags. close must end
// the elements of open from the inside out, and may carry a sibling, which then appears at each
// level.
std::string nested(const std::string& open, const std::string& close, int times, const std::string& inside) {
    std::string html;
    for (int time = 0; time < times; ++time)
        html += open;
    html += inside;
    for (int time = 0; time < times; ++time)
        html += close;
    return html;
}

// Each container measures its items before it lays them out, and frameworks nest containers deep: were each to
// measure all that it holds anew, the work would double with each container, and these pages would be refused.
TEST(FlexLayout, ContainersNestedDeepAreLaidOutInTheWorkOfAnOrdinaryPage) {
    const std::string text = "We keep your place in the story on your device, and nowhere else. ";
    // The shapes differ in what lies between one container and the next: one block or two, an item
    // centred in a column, an inline box, and items with a sibling, on one line or on lines that
    // may wrap. Work saved for one shape need not be saved for another.
    for (const auto& [open, close] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<div style='display:flex'><div>", "</div></div>"},
             {"<div style='display:flex'><div><div>", "</div></div></div>"},
             {"<div style='display:flex;flex-direction:column;align-items:center'><div>", "</div></div>"},
             {"<span style='display:inline-flex'><span>", "</span></span>"},
             {"<div style='display:flex'><div style='flex:1'>", "</div><div>more</div></div>"},
             {"<div style='display:flex;flex-wrap:wrap'><div style='flex:1 1 0'>", "</div><div>more</div></div>"},
         }) {
        SCOPED_TRACE(open);
        std::string whyNot;
        // With 40 levels, work that doubles at each would come to 2 to the power of 40, about a
        // million million measurements. A null page means that the layout was refused, and whyNot
        // then goes into the failure message.
        EXPECT_NE(HtmlPage::layOut(nested(open, close, 40, text + text), 760, 800, whyNot), nullptr) << whyNot;
    }
}
