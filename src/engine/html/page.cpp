#include "engine/html/page.h"

#include "engine/cairo_surface.h"
#include "engine/html/cost/refused_pages.h"
#include "engine/html/paint/painter.h"
#include "engine/html/read/bounds.h"
#include "engine/html/read/encoding.h"
#include "engine/html/styles/plain_styles.h"
#include "engine/log.h"
#include "engine/strings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <malloc.h>
#include <new>

namespace engine {
namespace {

// Keeps a page that claims an absurd size within what can be scrolled and drawn.
constexpr int longestSide = 1'000'000;

constexpr std::string_view stoppedLayout = LayoutStop::stopped;
constexpr std::string_view outOfMemory = "it needs more memory than there is";
constexpr std::string_view failedLayout = "its layout failed";
// Longer than any reason for a refusal.
constexpr std::size_t longestReason = 128;

// What a layout took, hundreds of megabytes for a long page, would otherwise stay with the allocator for pages to
// come. A page that is shown gives back nothing, since trimming holds up what the frames allocate.
void giveBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// How elements look until the page says otherwise.
constexpr const char* defaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, address, center, form,
    main, header, footer, section, article, aside, nav, figure, details, summary { display: block }
    head, title, meta, link, style, script, template, svg, [hidden] { display: none }
    body { margin: 16px 24px; line-height: 1.4 }
    p, ul, ol, dl, pre, blockquote { margin-top: 1em; margin-bottom: 1em }
    h1 { margin-top: 0.67em; margin-bottom: 0.67em }
    h2 { margin-top: 0.83em; margin-bottom: 0.83em }
    h3 { margin-top: 1em; margin-bottom: 1em }
    h4 { margin-top: 1.33em; margin-bottom: 1.33em }
    h5 { margin-top: 1.67em; margin-bottom: 1.67em }
    h6 { margin-top: 2.33em; margin-bottom: 2.33em }
    h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
    h1 { font-size: 1.8em }
    h2 { font-size: 1.4em }
    h3 { font-size: 1.15em }
    small { font-size: 0.85em }
    i, em, cite, address { font-style: italic }
    pre, code { font-family: monospace }
    pre { white-space: pre-wrap }
    a, u { text-decoration: underline }
    a { color: #1a4fb4 }
    center { text-align: center }
    blockquote, dd, ul, ol { padding-left: 2em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0 }
    li { display: list-item }
    hr { margin: 1em 0; border-top: 1px solid #bbbbbb }
    table { display: table; border-spacing: 2px }
    caption { display: table-caption }
    thead, tbody, tfoot { display: table-row-group; vertical-align: middle }
    tr { display: table-row; vertical-align: inherit }
    td, th { display: table-cell; padding: 4px; vertical-align: inherit }
)";

// Why the page's work ran out of memory: it took more than a page may, or more than there is.
std::string_view whyOutOfMemory() {
    const std::string_view refusal = LayoutStop::refusalOfCharged();
    return refusal.empty() ? outOfMemory : refusal;
}

// Reads the page and makes its styles plain for the library, as the page's stop allows: "" once they are, or why
// the page is not laid out.
std::string whyNotMadePlain(const std::string& text, std::string& plain, const LayoutStop& stop) {
    try {
        stop.check();
        std::string whyNot = whyNotParsed(text, largestDecodedPage, [&](const GumboNode& document) {
            plain = pageWithPlainStyles(text, document, mostSubstituted);
        });
        // The bounds judge the page as the library will read it, once its styles are plain. Those keep its tags
        // and its selectors, or drop some, and only write its declarations otherwise: what the bounds judge grows
        // only as the page does.
        if (whyNot.empty() && plain.size() > text.size())
            whyNot = whyNotParsed(plain, largestDecodedPage + mostSubstituted);
        stop.check();
        return whyNot;
    } catch (const PageRefused& refused) {
        return refused.why;
    } catch (const LayoutStopped&) {
        return std::string(stoppedLayout);
    }
}

} // namespace

// In this order, because the tree gives its fonts back to the painter when it goes. Once the page has been drawn
// into the painter, which keeps what it drew, the tree is let go.
struct HtmlPage::Document {
    HtmlPainter painter;
    litehtml::context styles{};
    litehtml::document::ptr tree{};
};

std::unique_ptr<HtmlPage> HtmlPage::layOut(std::string_view html, int viewWidth, int viewHeight, std::string& whyNot,
                                           std::stop_token stop, std::string_view address) {
    return layOut(html, "", viewWidth, viewHeight, whyNot, std::move(stop), address);
}

std::unique_ptr<HtmlPage> HtmlPage::layOut(std::string_view bytes, std::string_view contentType, int viewWidth,
                                           int viewHeight, std::string& whyNot, std::stop_token stop,
                                           std::string_view address) {
    // So that no reason needs memory once the layout has run out of it.
    whyNot.reserve(longestReason);
    // Checked before the page is decoded, which copies it.
    whyNot = bytes.size() > largestPage ? "it is too long" : "";
    if (!whyNot.empty()) return nullptr;
    RefusedPages& refused = refusedPages();
    const RefusedPages::Place place{address, viewWidth, viewHeight};

    std::unique_ptr<HtmlPage> page;
    // The page's whole work, from its bytes on, is counted and stopped by one stop.
    const LayoutStop pageStop(std::move(stop));
    try {
        const LayoutStop::Charged charged(pageStop);
        whyNot = refused.whyNot(place, bytes.size());
        if (!whyNot.empty()) return nullptr;
        const std::string text = decodedPage(bytes, contentType);
        const RefusedPages::Key key = RefusedPages::keyOf(text, viewWidth, viewHeight);
        whyNot = refused.whyNot(key);
        if (!whyNot.empty()) return nullptr;
        std::string plain;
        whyNot = whyNotMadePlain(text, plain, pageStop);
        if (whyNot.empty()) {
            // What the log says of a load that is slow to show: its costly part has begun.
            logInfo("laying out ", address);
            page = build(plain, viewWidth, viewHeight, whyNot, pageStop);
        }
        // Memory that is short now may not be later.
        if (!page && whyNot != stoppedLayout && whyNot != outOfMemory) refused.remember(key, whyNot);
    } catch (const std::bad_alloc&) {
        whyNot = whyOutOfMemory();
    }
    if (page) return page;

    giveBackMemory();
    if (whyNot != stoppedLayout) {
        try {
            refused.remember(place, bytes.size(), whyNot);
        } catch (const std::bad_alloc&) {
            // Then the page is laid out again when it is next loaded.
        }
    }
    return nullptr;
}

std::unique_ptr<HtmlPage> HtmlPage::build(const std::string& html, int viewWidth, int viewHeight, std::string& whyNot,
                                          const LayoutStop& stop) {
    // Whatever leaves the layout, the library lets go of what it has built as it passes.
    try {
        std::unique_ptr<HtmlPage> page(new HtmlPage(viewWidth, viewHeight, stop));
        const LayoutStop& pageStop = page->document->painter.layoutStop();
        // The rest of the page's work is counted where its elements count theirs.
        const LayoutStop::Charged charged(pageStop);
        page->styleTree(html);
        pageStop.check();
        page->render(viewWidth, viewHeight);
        return page;
    } catch (const PageRefused& refused) {
        whyNot = refused.why;
    } catch (const LayoutStopped&) {
        whyNot = stoppedLayout;
    } catch (const std::bad_alloc&) {
        whyNot = whyOutOfMemory();
    } catch (const std::exception& failure) {
        // The page is the same when it is loaded again, so it is refused.
        whyNot = failedLayout;
        logWarning("the layout of a page failed: ", failure.what());
    }
    return nullptr;
}

HtmlPage::HtmlPage(int viewWidth, int viewHeight, const LayoutStop& stop)
    : document(new Document{HtmlPainter(viewWidth, viewHeight, stop)}) {}

void HtmlPage::styleTree(const std::string& html) {
    auto& [painter, styles, tree] = *document;
    styles.load_master_stylesheet(defaultStyle);
    // The painter lets the refusals go once the library has let go of its parse.
    LayoutStop::holdRefusals(true);
    try {
        tree = litehtml::document::createFromUTF8(html.c_str(), &painter, &styles);
    } catch (...) {
        LayoutStop::holdRefusals(false);
        throw;
    }
    LayoutStop::holdRefusals(false);
}

void HtmlPage::render(int viewWidth, int viewHeight) {
    litehtml::document& tree = *document->tree;
    tree.render(viewWidth);
    pageSize = {static_cast<float>(std::clamp(tree.width(), viewWidth, longestSide)),
                static_cast<float>(std::clamp(tree.height(), viewHeight, longestSide))};
    const litehtml::position wholePage(0, 0, static_cast<int>(pageSize.width), static_cast<int>(pageSize.height));
    tree.draw(0, 0, 0, &wholePage);
    document->tree.reset();
}

HtmlPage::~HtmlPage() = default;

HtmlPage::Painted HtmlPage::paint(Bitmap& bitmap, Vec2 scale, float top, PaintTimes times) const {
    const CairoContext cairo = drawInto(bitmap);
    // Moving by whole bitmap pixels keeps the letters from shimmering while the page scrolls.
    cairo_translate(cairo.get(), 0, -std::round(top * scale.y));
    cairo_scale(cairo.get(), scale.x, scale.y);
    const int from = static_cast<int>(top) - 1;
    const int to = static_cast<int>(top + static_cast<float>(bitmap.height) / scale.y) + 3;
    const auto drawn = [&](HtmlPainter::Look look, std::chrono::nanoseconds most) {
        cairo_save(cairo.get());
        cairo_identity_matrix(cairo.get());
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_paint(cairo.get());
        cairo_restore(cairo.get());
        PaintTime time(most);
        return document->painter.drawKept(cairo.get(), from, to, look, time);
    };
    if (!paintsPlainly && drawn(HtmlPainter::Look::Styled, times.styled)) return Painted::AsStyled;
    paintsPlainly = true;
    return drawn(HtmlPainter::Look::Plain, times.plain) ? Painted::Plainly : Painted::Not;
}

} // namespace engine
