#pragma once

#include "engine/bitmap.h"

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

class LayoutStop;

// The time that painting one view of a page may take on the thread's own clock, first as the page's styles ask and
// then, should that run out, plainly: a few frames' time in all, whatever the page.
struct PaintTimes {
    std::chrono::nanoseconds styled = std::chrono::milliseconds(80);
    std::chrono::nanoseconds plain = std::chrono::milliseconds(100);
};

// A page of HTML, laid out once. Lengths are in page pixels, y down. It shares nothing with other pages or with
// the rest of the text, so it may be laid out on any thread and then handed to another.
class HtmlPage {
public:
    // Null for a page beyond what a web view takes (read/bounds.h), for one that needs more memory than there is, or
    // once a stop is asked for, which the layout heeds within a frame; `whyNot` then says why. It throws nothing, and a
    // layout that comes to nothing gives back what it took. A page that was refused lately is refused again at once,
    // and so for a while is one of about the same length from the same address, when that is given.
    static std::unique_ptr<HtmlPage> layOut(std::string_view html, int viewWidth, int viewHeight, std::string& whyNot,
                                            std::stop_token stop = {}, std::string_view address = {});
    // The same for the bytes of a page that came with that Content-Type, in the encoding that they declare
    // (read/encoding.h). The page's length is bounded in bytes.
    static std::unique_ptr<HtmlPage> layOut(std::string_view bytes, std::string_view contentType, int viewWidth,
                                            int viewHeight, std::string& whyNot, std::stop_token stop = {},
                                            std::string_view address = {});

    ~HtmlPage();

    // At least that of the view.
    Size size() const { return pageSize; }
    // How a view of the page was painted: as its styles ask, plainly (gradients in one colour and corners square)
    // where that took too long, or not at all where even that did.
    enum class Painted { AsStyled, Plainly, Not };
    // Fills the bitmap with the page from `top` down, at `scale` bitmap pixels to a page pixel, within those times.
    // Once a view has been painted plainly, so is every other, so that the page does not change its look as it
    // scrolls, nor pay again for the paint that ran out. A bitmap that is not painted holds only a part of the view.
    // Throws std::bad_alloc when there is not the memory to draw it.
    Painted paint(Bitmap& bitmap, Vec2 scale, float top, PaintTimes times = {}) const;

private:
    struct Document;

    // Null once the page is refused, or its layout stopped; `whyNot` then says why.
    static std::unique_ptr<HtmlPage> build(const std::string& html, int viewWidth, int viewHeight, std::string& whyNot,
                                           const LayoutStop& stop);
    // Its work goes on with what `stop` has counted of it so far.
    HtmlPage(int viewWidth, int viewHeight, const LayoutStop& stop);
    // Parses the page and applies its styles.
    void styleTree(const std::string& html);
    void render(int viewWidth, int viewHeight);

    std::unique_ptr<Document> document;
    Size pageSize;
    // Painting only changes this, and a page is painted on one thread at a time.
    mutable bool paintsPlainly = false;
};

} // namespace engine
