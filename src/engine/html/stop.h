#pragma once

#include <litehtml/litehtml.h>

#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Thrown out of the layout library once a layout has been told to stop. The library offers no way to stop, but it
// lets go of what it has built as the exception passes.
struct LayoutStopped {};

// Thrown out of the layout library while it builds a page that shows itself to be beyond what a web view takes, so
// that the rest of the build is not paid for.
struct PageRefused {
    std::string why;
};

// Whether a layout is to stop, checked whenever an element is styled, laid out or placed: often enough that a stop
// takes effect within a frame, even on a slow processor.
class LayoutStop {
public:
    explicit LayoutStop(std::stop_token token) : token(std::move(token)) {}

    bool asked() const { return token.stop_requested(); }
    void check() const {
        if (asked()) throw LayoutStopped{};
    }

private:
    std::stop_token token;
};

// The element that the library would make for the tag, but one that checks the stop whenever it is styled, laid
// out or placed, or places another, and that refuses the page as soon as its styles nest tables too deep. Every
// tag that can lay anything out makes one, so that what the library does between two checks is at most one pass
// over the words of one box. Null for the tags that keep their text as data and lay out nothing.
litehtml::element::ptr stoppableElement(std::string_view tag, const litehtml::document::ptr& document,
                                        const LayoutStop& stop);

} // namespace engine
