#pragma once

#include "engine/bitmap.h"
#include "engine/html/page.h"
#include "engine/layer.h"

#include <string>

namespace engine {

struct HttpResponse;

// Fetches one page, lays it out and scrolls it by dragging. It runs no scripts, follows no links and loads nothing
// that the page refers to. A page is laid out off the main thread, and one beyond what the view takes fails to
// load, as does one that there is not the memory to lay out or draw, or the time to draw even plainly (page.h). The
// view is placed by its lower-left corner, and may be removed while a load is in flight: a view that goes, or loads
// again, cancels its transfer and stops its layout.
class WebView : public Layer {
public:
    explicit WebView(Size viewSize);
    ~WebView() override;

    // Loads start at least a second apart, so one that is asked for sooner waits. The latest one stands.
    void load(std::string pageAddress);
    void reload();

    // Lays the next page out at a comfortable width and fits that to the view, instead of a unit to a page pixel.
    bool scalesPagesToFit = false;

    // What drawing one view of the page may take, in the frame.
    PaintTimes paintTimes;

    // Asked before every load; false drops it.
    std::function<bool(const std::string& address)> shouldLoad;
    // A failed load reports its failure and then its end.
    std::function<void(const std::string& address)> onFailed;
    std::function<void(const std::string& address)> onFinished;

    // In the view's units: the height of the page, and how much of it has gone past the top edge.
    float pageHeight() const;
    float scrolled() const { return scrollOffset; }

    void draw(Canvas& canvas) const override;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

    // A page as it was laid out for the view, off the main thread, or why it was not.
    struct LaidOut {
        bool fitsView = false;
        // The view that it was laid out for, in page pixels.
        int width = 0, height = 0;
        std::unique_ptr<HtmlPage> page{};
        std::string whyNot{};
    };

    // Where the page that is shown came from, so that a page that takes too long to draw is refused when it is
    // loaded again, as one that takes too long to lay out is.
    struct Shown {
        std::string address;
        int width = 0, height = 0;
        std::size_t length = 0;
    };

    void startLoad();
    void cancelLoad();
    void finishLoad(const HttpResponse& response, LaidOut& laidOut);
    void show(std::unique_ptr<HtmlPage> laidOut, bool fitsView);
    // Lets go of a page that there is not the memory to draw, and fails its load, which may be tried again.
    void losePage();
    // Lets go of a page that takes too long to draw, and fails its load, which is refused for a while.
    void refusePage();
    void dropPage(std::string_view why);
    void scrollTo(float offset);

    std::string address;
    unsigned latestLoad = 0;
    // The request of the load in flight, if any.
    std::uint64_t request = 0;
    std::uint64_t nextLoadFrame = 0;

    std::unique_ptr<HtmlPage> page;
    Shown shown;
    // Set once the page has taken too long to draw, until it is let go.
    mutable bool refusing = false;
    // The view's units to a page pixel.
    float zoom = 1;
    float scrollOffset = 0;
    Fill* scrollBar = nullptr;
    // What is in view, at the screen's resolution; null until it is next drawn.
    mutable std::shared_ptr<const Bitmap> rendering;
};

} // namespace engine
