/*
 * Checks that attributes such as type, border, valign and size, and some defaults of lists, tables
 * and borders, are drawn as the CSS that says the same. The tests with tables of cases hand three
 * pages each to expectDrawnAsInCss: the first must show ink, match the second pixel for pixel and
 * differ from the third, so an attribute that is ignored cannot pass. Shapes of markers, baselines
 * and the shading of borders are measured in the painted picture instead. There pixelAt reads
 * single pixels, and inkedBox and lowestInk find where the ink lies, all within the one view size
 * that the pictures are painted in.
 */
#include "engine/html/page.h"
#include "presentation_cases.h"
#include "support/painted_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using presented::expectDrawnAsInCss;
using presented::painted;
using presented::viewHeight;
using presented::viewWidth;
using presented::white;

const std::string items = "<li>alpha<li>beta<li>gamma";

// The third page is what would be drawn if the attribute were ignored or misread. So type=A is
// held against type=a, as only the case of the letter tells them apart, while a word such as
// SQuare counts in any case.
TEST(HtmlPresentation, TheTypesOfListsAndTheirItemsMarkThemAsTheirStylesDo) {
    const auto ordered = [](const std::string& attributes, const std::string& inside = items) {
        return "<ol " + attributes + ">" + inside + "</ol>";
    };
    // The bullets of an unordered list go by how deep it lies: in the case of lists in lists, the
    // one inside a single list gets circles, and the innermost, with three lists around it, gets
    // squares. Lists inside lists also lose the margins above and below them, which the last case
    // checks against margins of 0.8em.
    expectDrawnAsInCss({
        {"a", ordered("type=a"), ordered("style=list-style-type:lower-alpha"), ordered("")},
        {"A", ordered("type=A"), ordered("style=list-style-type:upper-alpha"), ordered("type=a")},
        {"i", ordered("type=i"), ordered("style=list-style-type:lower-roman"), ordered("")},
        {"I", ordered("type=I start=3"), ordered("style=list-style-type:upper-roman start=3"),
         ordered("type=i start=3")},
        {"1 in a list of letters", ordered("type=a", "<li>alpha<li type=1>beta"),
         ordered("type=a", "<li>alpha<li style=list-style-type:decimal>beta"), ordered("type=a", "<li>alpha<li>beta")},
        {"an item's letter", ordered("", "<li type=A>alpha<li>beta"),
         ordered("", "<li style=list-style-type:upper-alpha>alpha<li>beta"), ordered("", "<li>alpha<li>beta")},
        {"circle", "<ul type=circle>" + items + "</ul>", "<ul style=list-style-type:circle>" + items + "</ul>",
         "<ul>" + items + "</ul>"},
        {"disc in a list", "<ul><li>one<ul type=disc><li>two</ul></ul>",
         "<ul><li>one<ul style=list-style-type:disc><li>two</ul></ul>", "<ul><li>one<ul><li>two</ul></ul>"},
        {"square in any case", "<ul type=SQuare>" + items + "</ul>",
         "<ul style=list-style-type:square>" + items + "</ul>", "<ul>" + items + "</ul>"},
        {"none", "<ul type=none>" + items + "</ul>", "<ul style=list-style-type:none>" + items + "</ul>",
         "<ul>" + items + "</ul>"},
        {"an item's square", "<ul><li type=square>alpha<li>beta</ul>",
         "<ul><li style=list-style-type:square>alpha<li>beta</ul>", "<ul><li>alpha<li>beta</ul>"},
        {"lists in lists", "<ul><li>one<ul><li>two<ol><li>three<ul><li>four</ul></ol></ul></ul>",
         "<ul><li>one<ul style=list-style-type:circle><li>two<ol><li>three<ul style=list-style-type:square><li>four"
         "</ul></ol></ul></ul>",
         "<ul><li>one<ul style=list-style-type:disc><li>two<ol><li>three<ul style=list-style-type:disc><li>four</ul>"
         "</ol></ul></ul>"},
        {"no margins around lists in lists", "<ol><li>one<ul><li>two<ol><li>three</ol></ul><li>four</ol>",
         "<ol><li>one<ul style=margin:0><li>two<ol style=margin:0><li>three</ol></ul><li>four</ol>",
         "<ol><li>one<ul style='margin: 0.8em 0'><li>two<ol style='margin: 0.8em 0'><li>three</ol></ul>"
         "<li>four</ol>"},
    });
}

// Browsers put an attribute's style after their own and before the page's: the page's sheets and the element's
// style win over it.
TEST(HtmlPresentation, ThePagesOwnStylesWinOverItsAttributes) {
    // Here the third page leaves out the page's own style and keeps the attribute, or the default
    // of nested lists. A case therefore passes only if that style changes what is drawn.
    expectDrawnAsInCss({
        {"a sheet over a list's type", "<style>ol { list-style-type: upper-roman }</style><ol type=a>" + items,
         "<ol style=list-style-type:upper-roman>" + items, "<ol type=a>" + items},
        {"a style over a list's type", "<ol type=a style=list-style-type:upper-roman>" + items,
         "<ol style=list-style-type:upper-roman>" + items, "<ol type=a>" + items},
        {"a sheet over nested lists", "<style>ul { list-style-type: square }</style><ul><li>one<ul><li>two</ul></ul>",
         "<ul style=list-style-type:square><li>one<ul style=list-style-type:square><li>two</ul></ul>",
         "<ul><li>one<ul><li>two</ul></ul>"},
        {"a sheet over a table's border and padding",
         "<style>table { border: 2px solid } td { padding: 0; border: 0 }</style>"
         "<table border=6 cellpadding=12><tr><td>alpha<td>beta</table>",
         "<table style='border: 2px solid'><tr><td style=padding:0>alpha<td style=padding:0>beta</table>",
         "<table border=6 cellpadding=12><tr><td>alpha<td>beta</table>"},
    });
}

const std::string cells = "<tr><td>alpha<td>beta<tr><td>gamma<td>delta</table>";
// `{0}` marks the place of the style in each of the four cells.
const std::string cssCells = "<tr><td style='{0}'>alpha<td style='{0}'>beta<tr><td style='{0}'>gamma"
                             "<td style='{0}'>delta</table>";

// Puts the style into all four cells. The search starts again from the beginning after each
// replacement, so the loop ends only if the style does not contain `{0}` itself.
std::string styledCells(const std::string& style) {
    std::string text = cssCells;
    for (std::size_t at; (at = text.find("{0}")) != std::string::npos;)
        text.replace(at, 3, style);
    return text;
}

TEST(HtmlPresentation, ATablesBorderAndCellpaddingDrawItsBordersAndPadItsCells) {
    // The cells of a table with a border get a line of 1 px, however wide the table's own border
    // is: border=5 gives 5 px around the table and 1 px around each cell.
    const std::string inset = styledCells("border: 1px inset");
    // A border attribute without a number, empty or a word, counts as 1, while border=0 draws no
    // line around the table or its cells. A cellpadding of 0 is a value too and takes away the
    // padding that cells have otherwise. Both attributes stop at the cells of their own table, so
    // the table inside a cell remains without lines.
    expectDrawnAsInCss({
        {"border", "<table border=5>" + cells, "<table style='border: 5px outset'>" + inset, "<table>" + cells},
        {"border in the colour of the text", "<body style=color:#c00040><table border=3>" + cells,
         "<body style=color:#c00040><table style='border: 3px outset #c00040'>" +
             styledCells("border: 1px inset #c00040"),
         "<body style=color:#c00040><table>" + cells},
        {"border of no number", "<table border>" + cells, "<table style='border: 1px outset'>" + inset,
         "<table>" + cells},
        {"border of words", "<table border=thick>" + cells, "<table style='border: 1px outset'>" + inset,
         "<table>" + cells},
        {"border of nought, with padding", "<table border=0 cellpadding=10>" + cells,
         "<table>" + styledCells("padding: 10px"), "<table border=0>" + cells},
        {"padding with a border", "<table border=2 cellpadding=0>" + cells,
         "<table style='border: 2px outset'>" + styledCells("border: 1px inset; padding: 0"),
         "<table border=2>" + cells},
        {"a table in a cell of a table with a border", "<table border=2><tr><td><table><tr><td>inner</table></table>",
         "<table style='border: 2px outset'><tr><td style='border: 1px inset'><table><tr><td>inner</table></table>",
         "<table><tr><td><table><tr><td>inner</table></table>"},
    });
}

// Beside a taller cell, a cell's text lies in its middle unless its cell, row or row group says otherwise.
TEST(HtmlPresentation, CellsAlignTheirTextAsTheirRowsAndRowGroupsSay) {
    // The arguments go into their tags as they are, so each has to begin with a space, as `
    // valign=top` and the result of styled do. The second cell has four lines, which leaves room
    // for the first one's single line to move.
    const auto table = [](const std::string& group, const std::string& row, const std::string& cell) {
        return "<table><tbody" + group + "><tr" + row + "><td" + cell + ">short<td>one<br>two<br>three<br>four</table>";
    };
    const auto styled = [](const std::string& align) { return " style='vertical-align: " + align + "'"; };
    // The nearest valign wins: with bottom on the row group and top on the row, the cell's text
    // lies at the top. The third page of that case puts it at the bottom, where the group alone
    // would have it.
    expectDrawnAsInCss({
        {"in the middle", table("", "", ""), table("", "", styled("middle")), table("", "", styled("top"))},
        {"a cell's", table("", "", " valign=bottom"), table("", "", styled("bottom")), table("", "", "")},
        {"a row's", table("", " valign=top", ""), table("", "", styled("top")), table("", "", "")},
        {"a row group's", table(" valign=BOTTOM", "", ""), table("", "", styled("bottom")), table("", "", "")},
        {"a row's within its group's", table(" valign=bottom", " valign=top", ""), table("", "", styled("top")),
         table("", "", styled("bottom"))},
    });
}

// A border that names no colour and one in currentcolor come to the same: the colour of the
// element's text, even if that is inherited from an element around it. The third pages show the
// border in black, as it would be if it did not follow the text.
TEST(HtmlPresentation, ABorderInTheCurrentColourOrInNoneIsDrawnInTheColourOfTheText) {
    const std::string inColour = "<p style='color:#c00040; border: 3px solid #c00040'>words";
    const std::string black = "<p style='color:#c00040; border: 3px solid black'>words";
    expectDrawnAsInCss({
        {"in a style", "<p style='color:#c00040; border: 3px solid currentcolor'>words", inColour, black},
        {"in a sheet", "<style>p { border: 3px solid currentColor }</style><p style='color:#c00040'>words", inColour,
         black},
        {"in none", "<p style='color:#c00040; border: 3px solid'>words", inColour, black},
        {"of an inherited colour", "<div style='color:#c00040'><p style='border: 3px solid'>words</div>", inColour,
         black},
        {"on one side", "<p style='color:#c00040; border-left: 3px solid'>words",
         "<p style='color:#c00040; border-left: 3px solid #c00040'>words",
         "<p style='color:#c00040; border-left: 3px solid black'>words"},
    });
}

// The place of a head or a foot in the source does not matter. The third pages hold the same rows
// in a tbody, which does keep its place, so the order has to come from the kind of row group.
TEST(HtmlPresentation, ATablesFootIsDrawnAfterItsBodyAndItsHeadBefore) {
    const std::string head = "<thead><tr><td>head</thead>", body = "<tbody><tr><td>body</tbody>",
                      foot = "<tfoot><tr><td>foot</tfoot>";
    expectDrawnAsInCss({
        {"foot first", "<table>" + foot + body + "</table>", "<table>" + body + foot + "</table>",
         "<table><tbody><tr><td>foot</tbody>" + body + "</table>"},
        {"head last", "<table>" + foot + body + head + "</table>", "<table>" + head + body + foot + "</table>",
         "<table>" + body + "<tbody><tr><td>head</tbody>" + foot + "</table>"},
    });
}

TEST(HtmlPresentation, TheMarginsOfABodyAreThoseThatItsAttributesGive) {
    // Begins with the `>` that ends the body's tag, so attributes can be written in front of it.
    // The band fills the width of the body, and its top, left and right edges show where the
    // margins end.
    const std::string band = "><div style='background:#c00;height:20px'></div>";
    // One attribute can set two sides, as leftmargin does for the left and the right. Where
    // topmargin and marginheight are both given, marginheight counts: 40 and 10 give 10 px.
    expectDrawnAsInCss({
        {"at the top", "<body topmargin=40" + band, "<body style='margin-top:40px'" + band, "<body" + band},
        {"at the sides", "<body leftmargin=50" + band, "<body style='margin-left:50px;margin-right:50px'" + band,
         "<body" + band},
        {"by height over the top", "<body topmargin=40 marginheight=10" + band, "<body style='margin-top:10px'" + band,
         "<body topmargin=40" + band},
        {"none", "<body marginwidth=0 marginheight=0" + band, "<body style='margin:0'" + band, "<body" + band},
    });
}

std::string sized(const std::string& size, const std::string& text) {
    return "<span style='font-size:" + size + "'>" + text + "</span>";
}

// A size of `+N` or `-N` is a step from 3, whatever the size around it, within the seven sizes.
TEST(HtmlPresentation, AFontsSizeIsOneOfSevenAndAStepIsFromThree) {
    // A step of -1 inside size=2 is 3 - 1 = 2, so the inner text stays small and does not shrink
    // again. Two steps up give 5, which is x-large. Results are held to 1 and 7: +10 would be 13
    // and becomes 7, -5 would be -2 and becomes 1, and a plain 0 becomes 1 as well. A size that is
    // no number changes nothing.
    expectDrawnAsInCss({
        {"a step down in a small font", "<font size=2>small <font size=-1>smaller</font></font>",
         sized("small", "small " + sized("small", "smaller")), sized("small", "small " + sized("x-small", "smaller"))},
        {"two steps up", "<font size=+2>big</font>", sized("x-large", "big"), sized("small", "big")},
        {"the largest", "<font size=7>big</font>", sized("48px", "big"), sized("xx-large", "big")},
        {"beyond the largest", "<font size=+10>big</font>", sized("48px", "big"), sized("xx-large", "big")},
        {"below the smallest", "<font size=-5>tiny</font>", sized("x-small", "tiny"), "tiny"},
        {"nought", "<font size=0>tiny</font>", sized("x-small", "tiny"), "tiny"},
        {"no number", "a <font size=x>b</font>", "a b", "a " + sized("x-small", "b")},
    });
}

// Whether the marker of the single item of a list is inked in the middle and at a corner of the box around its ink.
struct Marker {
    // While `found` is false the other two say nothing about a shape.
    bool found = false, middleInked = false, cornerInked = false;
};

// Rows are viewWidth pixels apart, so the picture must come from `painted`, and x and y must lie
// within the view, as neither is checked.
std::uint32_t pixelAt(const Bitmap& picture, int x, int y) {
    return picture.pixels[static_cast<std::size_t>(y * viewWidth + x)];
}

// The box around what is inked in the columns left of `columns`: its top, bottom, left and right, or none.
std::optional<std::array<int, 4>> inkedBox(const Bitmap& picture, int columns = viewWidth) {
    // The limits start the wrong way round, so the first inked pixel sets all four of them, and a
    // bottom that is still -1 means there was no ink. All four belong to the box: one that is 52
    // rows high has its bottom 51 below its top.
    int top = viewHeight, bottom = -1, left = viewWidth, right = -1;
    for (int y = 0; y < viewHeight; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (pixelAt(picture, x, y) == white) continue;
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    }
    if (bottom < 0) return std::nullopt;
    return std::array{top, bottom, left, right};
}

// Draws a list of one item in large type and samples its marker.
Marker markerOf(const std::string& style) {
    const Bitmap picture = painted("<ul style='list-style-type:" + style + "; font-size: 40px'><li>x</ul>");
    // The marker lies left of the item's text, in the list's padding.
    const auto box = inkedBox(picture, 80);
    if (!box) return {};
    const auto [top, bottom, left, right] = *box;
    // The corner is that of the box drawn tightly around the ink. A round shape touches the sides
    // of that box but leaves its corners blank, and a square reaches into them.
    return {true, pixelAt(picture, (left + right) / 2, (top + bottom) / 2) != white,
            pixelAt(picture, left, top) != white};
}

TEST(HtmlPresentation, DiscsCirclesAndSquaresAreDrawnInTheirShapes) {
    const Marker disc = markerOf("disc"), circle = markerOf("circle"), square = markerOf("square");
    // The test has to stop if a marker was not found: a default Marker has neither its middle nor
    // its corner inked and would pass for a ring.
    ASSERT_TRUE(disc.found && circle.found && square.found);
    // Filled, and round.
    EXPECT_TRUE(disc.middleInked);
    EXPECT_FALSE(disc.cornerInked);
    // A ring.
    EXPECT_FALSE(circle.middleInked);
    EXPECT_FALSE(circle.cornerInked);
    // Filled to its corners.
    EXPECT_TRUE(square.middleInked);
    EXPECT_TRUE(square.cornerInked);
}

// The lowest row that holds dark ink between those columns, if any.
std::optional<int> lowestInk(const Bitmap& picture, int fromColumn, int toColumn) {
    // Goes from the bottom row upwards, and `y-- > 0` makes viewHeight - 1 the first row and 0 the
    // last. Ink counts here only if its lowest byte is below half, so the faint edges of smoothed
    // letters are passed over; inkedBox takes everything that is not white.
    for (int y = viewHeight; y-- > 0;) {
        for (int x = fromColumn; x < toColumn; ++x)
            if ((pixelAt(picture, x, y) & 0xff) < 0x80) return y;
    }
    return std::nullopt;
}

// A marker that is written stands on the baseline of its item's first line, whatever the height of its lines.
TEST(HtmlPresentation, WrittenMarkersStandOnTheBaselineOfTheFirstLine) {
    // With no margins, the marker lies in the 80 px of padding and the text begins after them, so
    // this one column parts the two.
    constexpr int indent = 80;
    for (const std::string type : {"decimal", "lower-roman", "upper-alpha", "armenian"}) {
        // At 20px these give lines from 16 px, less than the size of the font, to 40 px. A marker
        // placed by the height of the line instead of its baseline would drift from the text as
        // that changes.
        for (const std::string lineHeight : {"0.8", "1", "107%", "2"}) {
            SCOPED_TRACE(type + " in lines of " + lineHeight);
            const Bitmap picture =
                painted("<body style='margin:0'><ol style='margin:0;padding-left:" + std::to_string(indent) +
                        "px;list-style-type:" + type + "'><li style='font-size:20px;line-height:" + lineHeight +
                        "'>xxx xxx</ol>");
            // The x's and the first marker of each of these types have nothing below the baseline,
            // so the lowest dark row on either side is the one it stands on.
            const auto marker = lowestInk(picture, 0, indent), line = lowestInk(picture, indent, viewWidth);
            // Both must hold a row before they are read below.
            ASSERT_TRUE(marker && line);
            EXPECT_EQ(*marker, *line);
        }
    }
}

// The colours of a box's border of 6 px, in the middle of its sides and near its top right corner, on either side of
// the line where the top and right sides meet.
struct Bevel {
    // `top` to `left` are taken at the middle of each side, and the two corners on either side of
    // the joint at the top right.
    std::uint32_t top, right, bottom, left, cornerOfTop, cornerOfRight;
};

Bevel bevelOf(const std::string& style) {
    const Bitmap picture = painted("<div style='width: 40px; height: 40px; border: 6px " + style + " black'></div>");
    const auto box = inkedBox(picture);
    // The box is 6 + 40 + 6 = 52 rows high, so its last row is 51 below its first. If that does
    // not hold, the offsets below would miss the border.
    EXPECT_TRUE(box && (*box)[1] - (*box)[0] == 51);
    // The expectation above does not leave the function, and there is no box to sample.
    if (!box) return {};
    const auto [top, bottom, left, right] = *box;
    const auto at = [&picture](int x, int y) { return pixelAt(picture, x, y); };
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    // The sides are read 3 px in, about the middle of the 6 px border. The joint runs from the
    // outer corner inwards at equal distances from top and right. The point 4 from the right and 1
    // from the top lies nearer the top and belongs to it, and the point 1 from the right and 4
    // from the top belongs to the right side.
    return {at(middleX, top + 3),  at(right - 3, middleY), at(middleX, bottom - 3),
            at(left + 3, middleY), at(right - 4, top + 1), at(right - 1, top + 4)};
}

TEST(HtmlPresentation, OutsetBordersAreLitFromTheTopLeftAndInsetOnesFromTheBottomRight) {
    // The solid border gives the unshaded black that the dark sides are held against.
    const Bevel outset = bevelOf("outset"), inset = bevelOf("inset"), solid = bevelOf("solid");
    EXPECT_EQ(outset.top, outset.left);
    EXPECT_EQ(outset.bottom, outset.right);
    EXPECT_NE(outset.top, outset.bottom);
    // A black border stays black where it is shaded, and is lighter where it is lit.
    EXPECT_EQ(outset.bottom, solid.bottom);
    // An inset border is an outset one with its light and dark sides exchanged, so its sides are
    // compared with the opposite ones.
    EXPECT_EQ(inset.top, outset.bottom);
    EXPECT_EQ(inset.left, outset.right);
    EXPECT_EQ(inset.bottom, outset.top);
    EXPECT_EQ(inset.right, outset.left);
    // The sides meet on the diagonal of their corner.
    EXPECT_EQ(outset.cornerOfTop, outset.top);
    EXPECT_EQ(outset.cornerOfRight, outset.right);
    EXPECT_EQ(inset.cornerOfTop, inset.top);
    EXPECT_EQ(inset.cornerOfRight, inset.right);
}

} // namespace
