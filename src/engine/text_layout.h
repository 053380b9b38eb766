#pragma once

#include "engine/fonts.h"
#include "engine/recent_cache.h"

namespace engine {

// All that decides how a label's text is laid out.
struct TextRequest {
    std::string text;
    Font font;
    Align align = Align::Left;
    float maxLineWidth = 0;
    float boxWidth = 0;
    float boxHeight = 0;

    auto operator<=>(const TextRequest&) const = default;
};

// A text broken into lines and measured, in design units. All lines have the height of the font's own face, whatever
// faces stand in for it, so that a label sits alike in every language.
class TextLayout {
public:
    TextLayout(TextRequest request, Fonts& fonts);

    const TextRequest& request() const { return asked; }
    Size textSize() const { return measured; }
    // With the fixed sides of the box in place of the text's.
    Size size() const;
    // In the colour of the node that draws it, which glyphs of their own colours, such as emoji, keep apart from.
    void draw(Canvas& canvas);
    std::size_t bytes() const;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        float width;
    };

    std::shared_ptr<const Bitmap> rasterise(Vec2 scale, Color ink) const;
    // Whole pixels around the box, for strokes that reach beyond their letters' places.
    Vec2 margin(Vec2 scale) const;

    TextRequest asked;
    PangoHandle<PangoLayout> layout;
    std::vector<Line> lines;
    float lineHeight = 0;
    float ascent = 0;
    Size measured;
    bool colourGlyphs = false;
    // At the scale and in the colour in which it was last drawn; white unless the text has colour glyphs.
    std::shared_ptr<const Bitmap> raster;
    Vec2 rasterScale;
    Color rasterInk;
};

// Lays texts out once and shares them. Of those that no label holds, it keeps only the latest few.
class Typesetter {
public:
    explicit Typesetter(Language language);

    std::shared_ptr<TextLayout> layOut(const TextRequest& request);
    void dropUnused() { cache.shrinkTo(0); }

private:
    Fonts fonts;
    RecentCache<TextRequest, TextLayout> cache;
};

Typesetter& typesetter();

} // namespace engine
