/*
 * Checks how page text is laid out by comparing pictures instead of stored images. Most tests
 * build a table of pairs, where the second fragment spells out in plainer markup what the first
 * should look like. Each pair goes through expectAlike, which has picture lay out and paint both
 * fragments on bitmaps of one size and then compares pixels and page height. The last test draws
 * nothing and asks layOut directly whether a page is short enough.
 */
#include "engine/html/page.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Shared by both pages of a pair, since the width decides where lines break.
constexpr int viewWidth = 400, viewHeight = 300;

// The page as the view draws it, and its height.
std::pair<std::vector<std::uint32_t>, float> picture(const std::string& html) {
    // A page that cannot be laid out yields an empty picture. Two of those would compare equal, so
    // the failure is recorded here and the test fails anyway.
    std::string whyNot;
    const auto page = HtmlPage::layOut("<body style='margin:8px'>" + html, viewWidth, viewHeight, whyNot);
    if (!page) {
        ADD_FAILURE() << whyNot;
        return {};
    }
    // The bitmap covers just the view, so the page height is returned beside it to tell apart
    // pages whose difference lies below 300 pixels.
    Bitmap bitmap(viewWidth, viewHeight);
    page->paint(bitmap, {1, 1}, 0);
    return {bitmap.pixels, page->size().height};
}

// Both strings are body content, not whole documents: picture puts the same body tag and margin
// before each.
struct Alike {
    std::string page;
    std::string writtenOut;
};

// Uses EXPECT checks, so one pair that differs does not keep later pairs from being tried. The
// trace names the fragment at fault.
void expectAlike(const std::vector<Alike>& cases) {
    for (const auto& [page, writtenOut] : cases) {
        SCOPED_TRACE(page);
        const auto drawn = picture(page), expected = picture(writtenOut);
        EXPECT_EQ(drawn.second, expected.second);
        // Compared as a plain bool, so that a mismatch does not print pixel values.
        EXPECT_TRUE(drawn.first == expected.first);
    }
}

// Roboto has faces of weights 250, 300, 400, 500, 700 and 900; the default family, of 400 and 700.
TEST(HtmlPageText, AWeightDrawsTheInstalledFaceThatCssPicksForIt) {
    // The weight is text so that keywords such as bold and numbers such as 450 go through the same
    // markup.
    const auto in = [](std::string family, std::string weight, std::string style = "normal") {
        return "<p style='font-family:" + family + "; font-weight:" + weight + "; font-style:" + style +
               "'>The quick brown fox, 1234</p>";
    };
    // For example, 280 takes 250 although 300 is nearer, 550 skips down to no 500 but goes up to
    // 700, and 1000 finds nothing heavier and falls back to 900. The default family has no 500, so
    // 500 there drops to 400. Relative weights step from the parent's: bolder makes 500 into 700
    // and 700 into 900, while lighter makes 400 into 100. An unknown keyword such as heavy is
    // ignored, which leaves the inherited 300.
    expectAlike({
        {in("sans-serif", "700"), in("sans-serif", "bold")},
        {"<p style='font-weight:700'>a word</p>", "<p><b>a word</b></p>"},
        {in("Roboto", "700"), in("Roboto", "bold")},
        {in("Roboto", "400"), in("Roboto", "normal")},
        // From 400 to 500, up to 500 first; below, lighter first; above, heavier first.
        {in("Roboto", "450"), in("Roboto", "500")},
        {in("Roboto", "280"), in("Roboto", "250")},
        {in("Roboto", "1"), in("Roboto", "250")},
        {in("Roboto", "350"), in("Roboto", "300")},
        {in("Roboto", "550"), in("Roboto", "700")},
        {in("Roboto", "800"), in("Roboto", "900")},
        {in("Roboto", "1000"), in("Roboto", "900")},
        {in("sans-serif", "300"), in("sans-serif", "normal")},
        {in("sans-serif", "500"), in("sans-serif", "normal")},
        {in("sans-serif", "900"), in("sans-serif", "bold")},
        {in("sans-serif", "600", "italic"), "<p><i><b>The quick brown fox, 1234</b></i></p>"},
        {in("Roboto", "450", "italic"), in("Roboto", "500", "italic")},
        // Relative to the parent's, and inherited.
        {"<div style='font-family:Roboto; font-weight:500'><p style='font-weight:bolder'>a word</p></div>",
         "<div><p style='font-family:Roboto; font-weight:700'>a word</p></div>"},
        {"<div style='font-family:Roboto; font-weight:700'><p style='font-weight:bolder'>a word</p></div>",
         "<div><p style='font-family:Roboto; font-weight:900'>a word</p></div>"},
        {"<div style='font-family:Roboto'><p style='font-weight:lighter'>a word</p></div>",
         "<div><p style='font-family:Roboto; font-weight:100'>a word</p></div>"},
        {"<div style='font-family:Roboto; font-weight:450'><p>a <span>word</span></p></div>",
         "<div><p style='font-family:Roboto; font-weight:500'>a word</p></div>"},
        {"<div style='font-family:Roboto; font-weight:300'><p style='font-weight:heavy'>a word</p></div>",
         "<div><p style='font-family:Roboto; font-weight:300'>a word</p></div>"},
        // Text that the page's styles add, in a weight of its own or its element's.
        {"<style>p::before{content:'Note: ';font-weight:700} p::after{content:' (end)';font-weight:lighter}</style>"
         "<p style='font-family:Roboto; font-weight:500'>a word</p>",
         "<p style='font-family:Roboto; font-weight:500'><span style='font-weight:700'>Note: </span>a word"
         "<span style='font-weight:100'> (end)</span></p>"},
    });
    // Those faces are drawn apart.
    EXPECT_FALSE(picture(in("Roboto", "500")).first == picture(in("Roboto", "400")).first);
    // If every weight were drawn with one face, the pairs above would match and prove nothing.
    EXPECT_FALSE(picture(in("Roboto", "250")).first == picture(in("Roboto", "300")).first);
}

// None of the families before the generic one is installed here, and only Roboto of those in the second list.
TEST(HtmlPageText, TheFirstInstalledFamilyOfAListThatHasACharacterDrawsIt) {
    const std::string emoji = "\"Apple Color Emoji\", \"Segoe UI Emoji\", \"Segoe UI Symbol\", \"Noto Color Emoji\"";
    const std::string system =
        "-apple-system, BlinkMacSystemFont, \"Segoe UI\", \"Helvetica Neue\", sans-serif, " + emoji;
    // Arial and sans-serif follow Roboto here, so going straight to the generic family would show
    // up as a difference.
    const std::string withRoboto =
        "-apple-system, BlinkMacSystemFont, \"Segoe UI\", Roboto, Arial, sans-serif, " + emoji;
    // The default text includes digits, # and *, which emoji fonts often have too. The families
    // named earlier must still draw them.
    const auto in = [](const std::string& families, const std::string& text = "Words and spaces, 1234 #*") {
        return "<p style='font-family:" + families + "'>" + text + "</p>";
    };
    // The heading pair checks that a list set on a parent reaches its children. The two regional
    // indicators form one flag, so they have to be drawn together.
    expectAlike({
        {in(system), in("sans-serif")},
        {"<div style='font-family:" + system + "'><h1>A heading</h1><p>Some <b>bold</b> words</p></div>",
         "<div><h1>A heading</h1><p>Some <b>bold</b> words</p></div>"},
        {in(system, "A smile \U0001F600 and a flag \U0001F1EB\U0001F1F7 here"),
         in("sans-serif", "A smile \U0001F600 and a flag \U0001F1EB\U0001F1F7 here")},
        {in(withRoboto), in("Roboto")},
        {in("'No Such Family', " + emoji), in("sans-serif")},
    });
}

TEST(HtmlPageText, ABreakEndsALineThatIsALineHighEvenWithNothingElseOnIt) {
    // A no-break space gives a line its height without visible ink, so it stands for an empty
    // line. Two breaks alone make two lines, but one break after text merely ends that line. The
    // centred pair shows that the space before a break is dropped, as it would otherwise push
    // Hello off centre.
    expectAlike({
        {"<div>a</div><div><br></div><div>b</div>", "<div>a</div><div>&nbsp;</div><div>b</div>"},
        {"<div>a<br><br>b</div>", "<div>a</div><div>&nbsp;</div><div>b</div>"},
        {"<div><br><br></div>b", "<div>&nbsp;</div><div>&nbsp;</div>b"},
        {"<div>a<br></div>b", "<div>a</div>b"},
        {"<div>a <br>\n  </div>b", "<div>a</div>b"},
        {"<div><span><br></span></div>b", "<div>&nbsp;</div>b"},
        {"<div style='font-size:40px'><br></div>b", "<div style='font-size:40px'>&nbsp;</div>b"},
        {"<p style='text-align:center'>Hello <br>World</p>",
         "<p style='text-align:center; margin-bottom:0'>Hello</p><p style='text-align:center; margin-top:0'>World</p>"},
        {"<table><tr><td>a<br><br>b</td></tr></table>", "<table><tr><td>a<div>&nbsp;</div>b</td></tr></table>"},
    });
}

// Each byte of windows-1252 that stands for a euro takes three in UTF-8.
TEST(HtmlPageText, APageIsBoundedInTheBytesThatCameNotInTheLongerTextThatTheyDecodeTo) {
    std::string page;
    // Each round adds 403 bytes, so the loop stops after 636 rounds at 256,308 bytes. Decoded to
    // UTF-8 that becomes 765,108 bytes, which would be refused if the decoded text were what
    // counted.
    while (page.size() < (250 << 10))
        page += "<p>" + std::string(400, '\x80');
    std::string whyNot;
    const auto laidOut = HtmlPage::layOut(page, "text/html; charset=windows-1252", viewWidth, viewHeight, whyNot);
    EXPECT_NE(laidOut, nullptr) << whyNot;
    // With 10,240 more bytes the page has 266,548 and is refused, so the limit lies between the
    // two sizes.
    EXPECT_EQ(HtmlPage::layOut(page + std::string(10 << 10, '\x80'), "", viewWidth, viewHeight, whyNot), nullptr);
    EXPECT_EQ(whyNot, "it is too long");
}

} // namespace
