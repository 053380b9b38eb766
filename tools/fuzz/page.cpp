// Lays out any bytes as a page and paints it, as the privacy page's view does, at a phone's view and scale. A page
// whose layout keeps a core for longer than the view's budget allows, with room for the sanitizers, is a finding
// too: the fuzzer's timeout.

#include "engine/html/page.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    constexpr int viewWidth = 667, viewHeight = 375;
    std::string whyNot;
    // The bytes are read in the encoding that they declare, as a page served without a charset is.
    const auto page = engine::HtmlPage::layOut({data, size}, "text/html", viewWidth, viewHeight, whyNot);
    if (!page) return 0;
    engine::Bitmap bitmap(2 * viewWidth, 2 * viewHeight);
    for (const float top : {0.0f, page->size().height / 2, page->size().height - viewHeight})
        page->paint(bitmap, {2, 2}, top);
    return 0;
}
