#pragma once

#include "engine/node.h"

#include <string>

namespace engine {

class TextLayout;

struct Font {
    // A font file among the resources, or else a system family; with neither, the system's default face.
    std::string file;
    std::string family;
    // The em size in design units.
    float size = 0;

    auto operator<=>(const Font&) const = default;
};

inline Font systemFont(float size, std::string family = "") {
    return {"", std::move(family), size};
}

inline Font fileFont(std::string path, float size) {
    return {std::move(path), "", size};
}

enum class Align { Left, Centre };

// A text in the node's colour, placed by its centre. Its size follows the fields, which may change at any time.
class Label : public Node {
public:
    Label(std::string text, Font font);

    std::string text;
    Font font;
    Align align = Align::Left;
    // Longer lines wrap, and the label is as wide as its text; 0 for no limit.
    float maxLineWidth = 0;
    // A fixed size, within which the text wraps from the top and is cut off. A side of 0 follows the text.
    Size box;

    Size size() const override;
    // The size of the text alone; where it passes a fixed box, the text is cut off.
    Size textSize() const;
    void draw(Canvas& canvas) const override;

private:
    TextLayout& layout() const;

    mutable std::shared_ptr<TextLayout> latestLayout;
};

} // namespace engine
