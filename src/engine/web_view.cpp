/*
 * Carries a page from its address to pixels. A load waits for its turn, sends one request, and has
 * the page laid out in the request's digest, which fills a LaidOut that it shares with the
 * response handler. Only finishLoad then hands the page to the view. Drawing paints the part in
 * view into a bitmap and reuses it until the offset, the size or the page changes. A page that
 * proves undrawable is let go by a scheduled call, not within draw.
 */
#include "engine/web_view.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/html/cost/refused_pages.h"
#include "engine/html/page.h"
#include "engine/html/read/bounds.h"
#include "engine/http.h"
#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <new>

namespace engine {
namespace {

constexpr float secondsBetweenLoads = 1;
// In page pixels: text of the usual size is then easy to read on a screen held sideways.
constexpr float comfortableWidth = 760;

constexpr float scrollBarWidth = 8;
constexpr float shortestScrollBar = 40;
constexpr Color scrollBarColor{170, 170, 170};

// Rounds to the nearest pixel but never below 1, so a length of 0.3 gives 1 and no layout or
// bitmap is asked for with an empty side.
int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

} // namespace

WebView::WebView(Size viewSize) {
    setSize(viewSize);
    scrollBar = add(make<Fill>(Size{}, scrollBarColor));
    scrollBar->visible = false;
    listenToTouches(Swallow::Yes);
}

WebView::~WebView() {
    cancelLoad();
}

void WebView::load(std::string pageAddress) {
    address = std::move(pageAddress);
    reload();
}

// The new number makes an answer to an earlier load stale even if it still arrives. The schedule
// must come before the direct call: startLoad takes itself off the schedule when its turn has
// come, and in the other order it would stay on and load again.
void WebView::reload() {
    cancelLoad();
    ++latestLoad;
    scheduleEveryFrame(&WebView::startLoad);
    startLoad();
}

// Runs every frame until nextLoadFrame is reached. A load that shouldLoad drops ends here without
// a word: neither onFailed nor onFinished is called, and the wait for the next load is not
// renewed.
void WebView::startLoad() {
    if (director().frameNumber() < nextLoadFrame) return;
    unschedule(&WebView::startLoad);
    if (shouldLoad && !shouldLoad(address)) return;

    nextLoadFrame = director().frameNumber() + director().framesIn(secondsBetweenLoads);
    // A view 1520 wide and 800 high that scales pages gets a zoom of 2, so the page is laid out
    // for 760 by 400 page pixels. Without scaling the zoom is 1.
    const float layoutZoom = scalesPagesToFit ? size().width / comfortableWidth : 1;
    const int width = wholePixels(size().width / layoutZoom), height = wholePixels(size().height / layoutZoom);
    const auto laidOut =
        std::make_shared<LaidOut>(LaidOut{.fitsView = scalesPagesToFit, .width = width, .height = height});
    request = http().send(
        {.url = address,
         .largestBody = largestPage,
         .onResponse =
             [weak = weak_from_this(), load = latestLoad, laidOut](const auto& response) {
                 // Null if the view has gone; if it has loaded again, the numbers differ. Either
                 // way the answer is dropped.
                 const auto view = std::static_pointer_cast<WebView>(weak.lock());
                 if (view && view->latestLoad == load) view->finishLoad(response, *laidOut);
             },
         // Laying a long page out takes many frames.
         .digest =
             [laidOut, width, height, loaded = address](const HttpResponse& response, std::stop_token stop) {
                 // Leaves both page and whyNot empty, from which finishLoad knows to word the
                 // reason from the status.
                 if (!response.succeeded()) return;
                 laidOut->page = HtmlPage::layOut(response.body, response.contentType, width, height, laidOut->whyNot,
                                                  stop, loaded);
                 // Nobody hears of this load again, even of a page that was laid out all the same.
                 if (stop.stop_requested())
                     logInfo("stopped laying out ", loaded, ": ",
                             laidOut->page ? "it was laid out all the same" : laidOut->whyNot);
             }});
}

void WebView::cancelLoad() {
    if (request != 0) http().cancel(std::exchange(request, 0));
}

void WebView::finishLoad(const HttpResponse& response, LaidOut& laidOut) {
    // A copy, since onFailed may call load and change the address before onFinished is told of
    // this one.
    const std::string loaded = address;
    if (laidOut.page) {
        shown = {loaded, laidOut.width, laidOut.height, response.body.size()};
        show(std::move(laidOut.page), laidOut.fitsView);
    } else {
        if (laidOut.whyNot.empty()) laidOut.whyNot = "status " + std::to_string(response.status) + " " + response.error;
        logInfo("cannot show ", loaded, ": ", laidOut.whyNot);
        if (onFailed) onFailed(loaded);
    }
    if (onFinished) onFinished(loaded);
}

// The rendering is dropped here as well as in scrollTo, which keeps it when the offset does not
// change: a new page that replaces one at its top would otherwise show the old picture.
void WebView::show(std::unique_ptr<HtmlPage> laidOut, bool fitsView) {
    page = std::move(laidOut);
    refusing = false;
    zoom = fitsView ? size().width / page->size().width : 1;
    rendering.reset();
    scrollTo(0);
}

void WebView::losePage() {
    dropPage("it needs more memory than there is");
}

void WebView::refusePage() {
    constexpr std::string_view why = "it takes too long to draw";
    if (!page) return;
    try {
        // Remembered before the page is dropped, because dropPage calls listeners that may ask for
        // the same address at once.
        refusedPages().remember({shown.address, shown.width, shown.height}, shown.length, std::string(why));
    } catch (const std::bad_alloc&) {
        // Then it is laid out again when it is next loaded, and refused once it is drawn.
    }
    dropPage(why);
}

// Does nothing without a page, so a second scheduled call reports nothing. The page's load has
// already reported its end once, so listeners hear onFinished again, this time after onFailed.
void WebView::dropPage(std::string_view why) {
    if (!page) return;
    page.reset();
    refusing = false;
    rendering.reset();
    scrollTo(0);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const std::string lost = address;
    logInfo("cannot show ", lost, ": ", why);
    if (onFailed) onFailed(lost);
    if (onFinished) onFinished(lost);
}

float WebView::pageHeight() const {
    return page ? page->size().height * zoom : 0;
}

// Every change of offset or page goes through here, which keeps the offset within the page and the
// bar in step. With a view 400 high and a page of 1600, the range is 1200 and the bar 100 long; at
// offset 300 it stands at 300 * (1 - 0.25) = 225, counted from the bottom. A page of 8000 would
// give a bar of 20, which is raised to 40.
void WebView::scrollTo(float offset) {
    const float viewHeight = size().height;
    const float range = std::max(0.0f, pageHeight() - viewHeight);
    offset = std::clamp(offset, 0.0f, range);
    if (offset != scrollOffset) rendering.reset();
    scrollOffset = offset;

    scrollBar->visible = range > 0;
    // Also keeps the division by range below from dividing by zero.
    if (!scrollBar->visible) return;
    const float length = std::max(shortestScrollBar, viewHeight * viewHeight / pageHeight());
    scrollBar->setSize({scrollBarWidth, length});
    scrollBar->position = {size().width - 2 * scrollBarWidth, (viewHeight - length) * (1 - offset / range)};
}

bool WebView::touchBegan(const Touch& touch) {
    return page && isUnder(touch.location);
}

void WebView::touchMoved(const Touch& touch) {
    scrollTo(scrollOffset + toLocal(touch.location).y - toLocal(touch.previous).y);
}

void WebView::draw(Canvas& canvas) const {
    if (!page || refusing || !canvas.isOnScreen(contentBox())) return;
    const int width = wholePixels(size().width * canvas.pixelScale().x);
    const int height = wholePixels(size().height * canvas.pixelScale().y);
    if (!rendering || rendering->width != width || rendering->height != height) {
        try {
            auto bitmap = std::make_shared<Bitmap>(width, height);
            // The offset is in the view's units and paint takes page pixels: at a zoom of 2,
            // offset 300 is 150 down the page.
            if (page->paint(*bitmap, canvas.pixelScale() * zoom, scrollOffset / zoom, paintTimes) ==
                HtmlPage::Painted::Not) {
                // Stops later frames from painting the page again before refusePage has run.
                refusing = true;
                const_cast<WebView*>(this)->scheduleOnce(0, &WebView::refusePage);
                return;
            }
            rendering = std::move(bitmap);
        } catch (const std::bad_alloc&) {
            // The view itself is not const: drawing is only where it learns that it cannot show its page.
            const_cast<WebView*>(this)->scheduleOnce(0, &WebView::losePage);
            return;
        }
    }
    canvas.drawSharp(rendering, size().at(0, 1));
}

} // namespace engine
