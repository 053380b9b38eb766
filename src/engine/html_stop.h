#pragma once

#include <litehtml/litehtml.h>

#include <stop_token>
#include <string_view>
#include <utility>

namespace engine {

// Thrown out of the layout library once a layout has been told to stop. The library offers no way to stop, but it
// lets go of what it has built as the exception passes.
struct LayoutStopped {};

// Whether a layout is to stop, checked between one word or element and the next: often enough that a stop takes
// effect within a frame, even on a slow processor.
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

// The element that the library would make for the tag, but one that checks the stop before each child that it lays
// out. Null for the tags whose elements lay out no text of their own, which the library makes as it would.
litehtml::element::ptr stoppableElement(std::string_view tag, const litehtml::document::ptr& document,
                                        const LayoutStop& stop);

} // namespace engine
