#pragma once

#include "engine/html/styles/lengths.h"

#include <litehtml/litehtml.h>

#include <list>
#include <string>
#include <vector>

namespace engine {

// The lengths of one element of a page that the layout library cannot read (styles/lengths.h): worked out with the
// element's font and the view as the library asks for its styles, or, for a percentage in a sum or a comparison,
// once the width of the box's containing block is known, as it is laid out.
class ElementLengths {
public:
    // The element's property as the library is to read it: `value`, what its styles hold, with such lengths worked
    // out. `otherwise` when they cannot be, as though the declaration were dropped, and for now while one waits for
    // the width of the containing block.
    const char* resolved(const litehtml::element& element, const char* property, const char* value,
                         const char* otherwise);

    // What the library keeps of a box's lengths whose percentages are of the width of its containing block.
    struct Box {
        litehtml::css_length &width, &minWidth, &maxWidth;
        litehtml::css_margins &margins, &padding;
        litehtml::css_offsets& offsets;
        litehtml::css_length& textIndent;
    };

    // Sets the lengths that wait for the width of the containing block, as the box is laid out within it.
    void placeWithin(int containingWidth, const Box& box) const;

private:
    struct Resolved {
        std::string property;
        std::string from;
        std::string value;
    };
    struct Waiting {
        std::string property;
        std::string value;
        css::LengthUnits units;
    };

    // A list, since the library may hold what it was given for one property while it asks for another, and since
    // most elements have none.
    std::list<Resolved> known;
    std::vector<Waiting> waiting;
};

} // namespace engine
