// Lays out any bytes as a page and paints it, as the privacy page's view does, at a phone's view and scale: its first
// view, the view one scroll step down, and views further on, each within the time that the view gives a paint. A
// page whose layout and painting keep a core for longer than the view's budget allows, with room for the
// sanitizers, is a finding too: the fuzzer's timeout.
//
// What costs a product of two parts of a page shows only on long pages, which the fuzzer is slow to grow. So bytes of
// the form PREFIX NUL PART NUL REST stand for the page PREFIX PART PART ... REST, with PART written as often as the
// longest page that the view takes allows.

#include "engine/html/page.h"
#include "engine/html/read/bounds.h"

#include <string>
#include <string_view>

namespace {

std::string pageOf(std::string_view bytes) {
    const std::size_t opens = bytes.find('\0');
    const std::size_t closes = opens == bytes.npos ? bytes.npos : bytes.find('\0', opens + 1);
    if (closes == bytes.npos || closes == opens + 1) return std::string(bytes);
    const std::string_view part = bytes.substr(opens + 1, closes - opens - 1);
    const std::size_t rest = opens + (bytes.size() - closes - 1);
    std::string page(bytes.substr(0, opens));
    for (std::size_t times = (engine::largestPage - std::min(rest, engine::largestPage)) / part.size(); times > 0;
         --times)
        page += part;
    return page += bytes.substr(closes + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    constexpr int viewWidth = 667, viewHeight = 375;
    const std::string bytes = pageOf({data, size});
    std::string whyNot;
    // The bytes are read in the encoding that they declare, as a page served without a charset is.
    const auto page = engine::HtmlPage::layOut(bytes, "text/html", viewWidth, viewHeight, whyNot);
    if (!page) return 0;
    // A drag moves the view by what the finger moved in a frame: a few pixels.
    constexpr float scrollStep = 6;
    engine::Bitmap bitmap(2 * viewWidth, 2 * viewHeight);
    for (const float top : {0.0f, scrollStep, page->size().height / 2, page->size().height - viewHeight})
        if (page->paint(bitmap, {2, 2}, top) == engine::HtmlPage::Painted::Not) break;
    return 0;
}
