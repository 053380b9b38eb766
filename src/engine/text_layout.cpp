#include "engine/text_layout.h"

#include "engine/canvas.h"
#include "engine/strings.h"

#include <cmath>
#include <pango/pangofc-font.h>

namespace engine {
namespace {

constexpr std::size_t unusedTextBytes = 2 << 20;
// More than any screen shows; the rest of a longer text is left out.
constexpr std::size_t mostCharacters = 4000;
constexpr float widestRaster = 8192;
constexpr float highestRaster = 4096;
// Roughly what Pango keeps for a layout, and for each byte of its text.
constexpr std::size_t layoutBytes = 4096;
constexpr std::size_t bytesPerTextByte = 40;

float fromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

// Korean has blanks between its words, but the general rules would also break a line between any two syllables.
std::string withKoreanWordsJoined(const std::string& text) {
    const auto isHangul = [](gunichar letter) { return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HANGUL; };
    std::string joined;
    gunichar previous = ' ';
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        const bool inWord = g_unichar_isalnum(previous) && g_unichar_isalnum(letter);
        if (inWord && (isHangul(previous) || isHangul(letter))) joined += "\u2060";
        joined.append(at, g_utf8_next_char(at) - at);
        previous = letter;
    }
    return joined;
}

// Such as emoji, which keep their colours whatever the text's colour.
bool hasColourGlyphs(const PangoLayoutLine& line) {
    for (const GSList* entry = line.runs; entry; entry = entry->next) {
        PangoFont* font = static_cast<const PangoGlyphItem*>(entry->data)->item->analysis.font;
        FcBool colour = FcFalse;
        if (PANGO_IS_FC_FONT(font))
            FcPatternGetBool(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_COLOR, 0, &colour);
        if (colour) return true;
    }
    return false;
}

} // namespace

TextLayout::TextLayout(TextRequest request, Fonts& fonts)
    : asked(std::move(request)), layout(fonts.makeLayout(asked.font)) {
    // While it is empty, the layout has the measures of the first face.
    int height = 0;
    pango_layout_get_size(layout.get(), nullptr, &height);
    lineHeight = fromPango(height);
    ascent = fromPango(pango_layout_get_baseline(layout.get()));

    std::string text = validUtf8(firstCharacters(asked.text, mostCharacters));
    std::erase(text, '\0');
    if (const float limit = asked.boxWidth > 0 ? asked.boxWidth : asked.maxLineWidth; limit > 0) {
        pango_layout_set_width(layout.get(), pango_units_from_double(limit));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        text = withKoreanWordsJoined(text);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    for (GSList* entry = pango_layout_get_lines_readonly(layout.get()); entry; entry = entry->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(entry->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(glyphs, nullptr, &extent);
        lines.push_back({glyphs, fromPango(extent.width)});
        colourGlyphs = colourGlyphs || hasColourGlyphs(*glyphs);
        measured.width = std::max(measured.width, std::ceil(lines.back().width));
    }
    measured.height = std::ceil(lineHeight * static_cast<float>(lines.size()));
}

Size TextLayout::size() const {
    return {asked.boxWidth > 0 ? asked.boxWidth : measured.width,
            asked.boxHeight > 0 ? asked.boxHeight : measured.height};
}

std::size_t TextLayout::bytes() const {
    return layoutBytes + asked.text.size() * bytesPerTextByte + (raster ? raster->bytes() : 0);
}

Vec2 TextLayout::margin(Vec2 scale) const {
    return {std::ceil(lineHeight / 5 * scale.x), std::ceil(lineHeight / 10 * scale.y)};
}

void TextLayout::draw(Canvas& canvas) {
    if (!canvas.isOnScreen({0, 0, size().width, size().height})) return;
    // Plain glyphs are drawn white and tinted with the node, so that one raster serves every colour. Colour glyphs
    // would be tinted too, so a text that has them is drawn in its colour.
    const Color ink = colourGlyphs ? canvas.color() : white;
    const Vec2 scale = canvas.pixelScale();
    if (!raster || rasterScale != scale || rasterInk != ink) {
        raster = rasterise(scale, ink);
        rasterScale = scale;
        rasterInk = ink;
    }
    canvas.drawSharp(raster, {-margin(scale).x / scale.x, size().height + margin(scale).y / scale.y},
                     colourGlyphs ? Tint::None : Tint::NodeColour);
}

std::shared_ptr<const Bitmap> TextLayout::rasterise(Vec2 scale, Color ink) const {
    const Vec2 border = margin(scale);
    Vec2 extent = size().at(scale.x, scale.y) + border * 2;
    if (measured.height > size().height) extent.y -= border.y;
    auto bitmap = std::make_shared<Bitmap>(static_cast<int>(std::min(std::ceil(extent.x), widestRaster)),
                                           static_cast<int>(std::min(std::ceil(extent.y), highestRaster)));

    const CairoContext cairo = drawInto(*bitmap);
    cairo_translate(cairo.get(), border.x, border.y);
    cairo_scale(cairo.get(), scale.x, scale.y);
    const auto channel = [](std::uint8_t value) { return value / 255.0; };
    cairo_set_source_rgb(cairo.get(), channel(ink.red), channel(ink.green), channel(ink.blue));
    float top = 0;
    for (const Line& line : lines) {
        if (top >= size().height) break;
        const float left = asked.align == Align::Centre ? (size().width - line.width) / 2 : 0;
        // A baseline on a whole pixel keeps the letters crisp.
        cairo_move_to(cairo.get(), left, std::round((top + ascent) * scale.y) / scale.y);
        pango_cairo_show_layout_line(cairo.get(), line.glyphs);
        top += lineHeight;
    }
    return bitmap;
}

Typesetter::Typesetter(Language language)
    : fonts(language), cache(unusedTextBytes, [](const TextLayout& layout) { return layout.bytes(); }) {}

std::shared_ptr<TextLayout> Typesetter::layOut(const TextRequest& request) {
    auto layout = cache.find(request);
    if (!layout) {
        layout = std::make_shared<TextLayout>(request, fonts);
        cache.insert(request, layout);
    }
    return layout;
}

} // namespace engine
