#pragma once

#include "engine/bitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A page of HTML, laid out once. Lengths are in page pixels, y down.
class HtmlPage {
public:
    // False for a page that leaves so many tags open that laying it out might overflow the stack.
    static bool canLayOut(std::string_view html);

    HtmlPage(const std::string& html, int viewWidth, int viewHeight);
    ~HtmlPage();

    // At least that of the view.
    Size size() const { return pageSize; }
    // Fills the bitmap with the page from `top` down, at `scale` bitmap pixels to a page pixel.
    void paint(Bitmap& bitmap, Vec2 scale, float top) const;

private:
    struct Document;

    std::unique_ptr<Document> document;
    Size pageSize;
};

} // namespace engine
