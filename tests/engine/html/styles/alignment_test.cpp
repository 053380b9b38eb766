/*
 * Checks that the old ways of aligning, the center element and the align attribute, draw what CSS
 * written out for them draws. Each row given to expectDrawnAsInCss holds a name, the page in the
 * old markup, the same page in CSS, and a third page where the alignment is missing or is the one
 * that must not apply. The tests go from the blocks and tables that are moved, through what stops
 * that, to the text of headings, paragraphs and cells.
 */
#include "presentation_cases.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

using presented::expectDrawnAsInCss;

// It has no width of its own, so it is as wide as its two words and has room to be moved. The
// cells are left open, as HTML allows.
const std::string table = "<table border=1><tr><td>alpha<td>beta</table>";
// In CSS a table is centred by automatic margins on both sides, as text-align on the element
// around it moves text and not the table.
const std::string centredTable =
    "<table border=1 style='margin-left:auto;margin-right:auto'><tr><td>alpha<td>beta</table>";
// The fixed width leaves space beside the block, without which no alignment would show.
const std::string block = "<div style='width:60px;background:#c00'>gamma</div>";

// Centres lines of text alone. The rows add margins to the blocks and tables inside, and the two
// together say in CSS what a center element does.
std::string centredText(const std::string& inside) {
    return "<div style='text-align:center'>" + inside + "</div>";
}

// A block or a table narrower than the element around it stands as `<center>` or `align` there asks.
TEST(HtmlPresentation, CentreAndAlignAlignTheBlocksAndTablesInsideThem) {
    // The block with a margin keeps its 20px and is centred together with it. The 86px of the CSS
    // page are those 20 and 66 more, half of the space left over, which fits a room of 20 + 100 +
    // 2 * 66 = 252 pixels. In the float, the longer line of text makes the float wider than the
    // table, so that the table has space to move in. The list and the plain block in between show
    // that the alignment passes through them to what they hold.
    expectDrawnAsInCss({
        {"a table in a centre", "<center>" + table + "</center>", centredText(centredTable), "<div>" + table},
        {"a table in a centred block", "<div align=center>" + table + "</div>", centredText(centredTable),
         "<div>" + table},
        {"a block in a block aligned to the middle", "<div align=MIDDLE>words" + block + "</div>",
         centredText("words<div style='width:60px;background:#c00;margin:0 auto'>gamma</div>"),
         "<div>words" + block + "</div>"},
        {"a table on the right", "<div align=right>" + table + "</div>",
         "<div style='text-align:right'><table border=1 style='margin-left:auto;margin-right:0'><tr><td>alpha"
         "<td>beta</table></div>",
         "<div>" + table},
        {"a table in a block in a centre", "<center><div>" + table + "</div></center>",
         centredText("<div>" + centredTable + "</div>"), "<div><div>" + table + "</div></div>"},
        {"a block with a margin", "<center><div style='width:100px;margin-left:20px;background:#c00'>g</div></center>",
         centredText("<div style='width:100px;margin-left:86px;background:#c00'>g</div>"),
         "<div style='width:100px;margin-left:20px;background:#c00'>g</div>"},
        {"a table in a cell", "<table><tr><td align=center style='width:200px'>" + table + "</table>",
         "<table><tr><td style='width:200px;text-align:center'>" + centredTable + "</table>",
         "<table><tr><td style='width:200px'>" + table + "</table>"},
        {"a block in a paragraph", "<p align=center><span style='display:block;width:60px;background:#c00'>g</span>",
         "<p style='text-align:center'><span style='display:block;width:60px;background:#c00;margin:0 auto'>g</span>",
         "<p><span style='display:block;width:60px;background:#c00'>g</span>"},
        {"a table in a centre in a float, which is as wide as what it holds",
         "<div style='float:left'><center>" + table + "</center><p>a longer line of text</div>",
         "<div style='float:left'>" + centredText(centredTable) + "<p>a longer line of text</div>",
         "<div style='float:left'><div>" + table + "</div><p>a longer line of text</div>"},
        {"an item's block in a centre", "<center><ul><li>" + block + "</ul></center>",
         centredText("<ul><li><div style='width:60px;background:#c00;margin:0 auto'>gamma</div></ul>"),
         "<ul><li>" + block + "</ul>"},
    });
}

// The page's own alignment of text, in its styles, aligns no blocks, as in browsers.
TEST(HtmlPresentation, AnAlignmentOfTextThatThePageGivesStopsTheAlignmentOfBlocks) {
    // In each row the CSS page leaves the table at the left, without automatic margins, and the
    // third page has it centred. It makes no difference whether the page's text-align stands on a
    // block inside, in a sheet's rule for the center element, or beside the align attribute. In
    // the last row it asks for the right, and the table goes neither there nor to the middle.
    expectDrawnAsInCss({
        {"inside", "<center><div style='text-align:left'>" + table + "</div></center>",
         "<div><div>" + table + "</div></div>", centredText("<div>" + centredTable + "</div>")},
        {"on the centre itself", "<style>center{text-align:left}</style><center>" + table + "</center>",
         "<div>" + table + "</div>", centredText(centredTable)},
        {"over the block's own align", "<div align=center style='text-align:right'>" + table + "</div>",
         "<div style='text-align:right'>" + table + "</div>", centredText(centredTable)},
    });
}

// A table inside `<center>` or `align` is aligned there, and its cells' text keeps the alignment that it would have
// anywhere else, as in browsers.
TEST(HtmlPresentation, TheAlignmentOfBlocksStopsAtATable) {
    // The table's 200 pixels are more than its one word needs, so the place of the word in its
    // cell can be seen. Both arguments are put straight after other text in a tag, so one that
    // isn't empty has to begin with a space.
    const auto wide = [](const std::string& style, const std::string& cell) {
        return "<table border=1 width=200" + style + "><tr><td" + cell + ">Address</table>";
    };
    // Begins with a space because wide adds it right after the table's width.
    const std::string centred = " style='margin:0 auto'";
    // In the first two rows the third page aligns the cell's text along with the table, which is
    // what would come of the text's alignment being inherited from around the table. An alignment
    // that the page sets on the cell or on the table itself still holds.
    expectDrawnAsInCss({
        {"in a centre", "<center>" + wide("", "") + "</center>", wide(centred, ""),
         wide(" style='margin:0 auto;text-align:center'", "")},
        {"in a block aligned to the right", "<div align=right>" + wide("", "") + "</div>",
         wide(" style='margin-left:auto;margin-right:0'", ""),
         wide(" style='margin-left:auto;margin-right:0;text-align:right'", "")},
        {"with a cell that the page centres", "<center>" + wide("", " align=center") + "</center>",
         wide(centred, " style='text-align:center'"), wide(centred, "")},
        {"with a table whose text the page aligns", "<center>" + wide(" style='text-align:right'", "") + "</center>",
         wide(" style='margin:0 auto;text-align:right'", ""), wide(centred, "")},
    });
}

// The value is read without regard to capitals, and "middle" means the same as "center". On a row
// group it reaches the text of the cells inside. The cells are 200px wide, as a cell no wider than
// its letter would look the same however it were aligned.
TEST(HtmlPresentation, AlignSetsTheAlignmentOfTheTextOfHeadingsParagraphsAndCells) {
    expectDrawnAsInCss({
        {"a heading", "<h2 align=center>Privacy</h2>", "<h2 style='text-align:center'>Privacy</h2>", "<h2>Privacy"},
        {"a paragraph, in capitals", "<p align=RIGHT>Privacy", "<p style='text-align:right'>Privacy", "<p>Privacy"},
        {"a heading in the middle", "<h3 align=middle>Privacy</h3>", "<h3 style='text-align:center'>Privacy</h3>",
         "<h3>Privacy"},
        {"a cell in the middle", "<table><tr><td align=middle style='width:200px'>a</table>",
         "<table><tr><td style='width:200px;text-align:center'>a</table>",
         "<table><tr><td style='width:200px'>a</table>"},
        {"a row group", "<table><tbody align=right><tr><td style='width:200px'>a</table>",
         "<table><tbody><tr><td style='width:200px;text-align:right'>a</table>",
         "<table><tbody><tr><td style='width:200px'>a</table>"},
    });
}

} // namespace
