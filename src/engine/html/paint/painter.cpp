#include "engine/html/paint/painter.h"

#include "engine/html/paint/corners.h"
#include "engine/html/styles/list_numbers.h"

#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr int largestFont = 400;

// The library works a page's lengths out as they come, so a page whose lengths near the limits of an int hands it
// boxes whose edges lie beyond them. What is kept lies within this, far beyond any page that is drawn (page.cpp),
// where the sums of a box's lengths and its borders' stay within an int.
constexpr int farthest = 1 << 28;

int near(int length) {
    return std::clamp(length, -farthest, farthest);
}

HtmlPainter::Box near(const HtmlPainter::Box& box) {
    return {near(box.x), near(box.y), near(box.width), near(box.height)};
}

litehtml::borders near(litehtml::borders borders) {
    for (litehtml::border* side : {&borders.top, &borders.right, &borders.bottom, &borders.left})
        side->width = near(side->width);
    return borders;
}

PangoLayout* layoutOf(HtmlPainter::Id font, const char* text) {
    return reinterpret_cast<HtmlPainter::Font*>(font)->withText(text);
}

// What joins a character to the one before it, and so is drawn in the same face.
bool joinsTheOneBefore(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type == G_UNICODE_FORMAT || type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_ENCLOSING_MARK;
}

// The colour of a side of an inset or outset border: lit sides a third of the way to white, the others a third of
// the way to black, so that a border in black or white shows its relief too.
litehtml::web_color bevelled(litehtml::web_color color, bool lit) {
    const auto shaded = [lit](litehtml::byte channel) {
        return static_cast<litehtml::byte>(lit ? channel + (255 - channel) / 3 : channel * 2 / 3);
    };
    return {shaded(color.red), shaded(color.green), shaded(color.blue), color.alpha};
}

PangoAttrList* decorations(unsigned decoration) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (decoration & litehtml::font_decoration_underline) {
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (decoration & litehtml::font_decoration_linethrough) {
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(true));
    }
    return attributes;
}

} // namespace

PangoLayout* HtmlPainter::Font::withText(const char* text) {
    pango_layout_set_text(layout.get(), text, -1);
    if (others.empty()) return layout.get();
    Attributes attributes;
    const Family* drawing = nullptr;
    PangoAttribute* run = nullptr;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const auto has = [&](const CharacterSet& set) { return FcCharSetHasChar(set.get(), character); };
        if (!drawing || !joinsTheOneBefore(character) || !has(drawing->characters)) {
            const auto by = has(characters) ? others.end() : std::ranges::find_if(others, has, &Family::characters);
            const Family* next = by == others.end() ? nullptr : &*by;
            // A run of characters in one face is shaped as a whole, as the two halves of a flag must be.
            if (next != drawing && next) {
                if (!attributes) attributes.reset(pango_attr_list_copy(decorations.get()));
                run = pango_attr_font_desc_new(next->description.get());
                run->start_index = static_cast<unsigned>(at - text);
                pango_attr_list_insert(attributes.get(), run);
            }
            drawing = next;
        }
        if (drawing) run->end_index = static_cast<unsigned>(g_utf8_next_char(at) - text);
    }
    if (attributes) {
        pango_layout_set_attributes(layout.get(), attributes.get());
    } else if (lent) {
        pango_layout_set_attributes(layout.get(), decorations.get());
    }
    lent = bool(attributes);
    return layout.get();
}

HtmlPainter::HtmlPainter(int viewWidth, int viewHeight, LayoutStop stop)
    : view(0, 0, viewWidth, viewHeight), stop(std::move(stop)), fontMap(pango_cairo_font_map_new()),
      context(makeScalableContext(fontMap.get())) {}

HtmlPainter::Id HtmlPainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                         unsigned decoration, litehtml::font_metrics* metrics) {
    stop.check();
    size = std::clamp(size, 1, largestFont);
    const bool italic = style == litehtml::fontStyleItalic;
    std::vector<ChosenFace> faces = this->families.facesFor(families, {weight, italic});
    // Only a system without fonts has none, and there the font map draws what it can.
    if (faces.empty()) faces.push_back({get_default_font_name(), weight, CharacterSet(FcCharSetCreate())});

    const auto describe = [&](const ChosenFace& face) {
        FontDescription description(pango_font_description_new());
        pango_font_description_set_family(description.get(), face.family.c_str());
        pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
        pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(face.weight));
        if (italic) pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
        return description;
    };
    auto& font = *fonts.emplace_back(std::make_unique<Font>());
    font.layout.reset(pango_layout_new(context.get()));
    pango_layout_set_font_description(font.layout.get(), describe(faces.front()).get());
    font.characters = std::move(faces.front().characters);
    for (ChosenFace& face : std::span(faces).subspan(1))
        font.others.push_back({describe(face), std::move(face.characters)});
    font.decorations.reset(decorations(decoration));
    pango_layout_set_attributes(font.layout.get(), font.decorations.get());

    PangoLayout* layout = font.withText("");
    pango_layout_get_pixel_size(layout, nullptr, &metrics->height);
    metrics->ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    metrics->descent = metrics->height - metrics->ascent;
    // The height of an "x", as `ex` lengths and middle alignment measure it.
    PangoRectangle ink{};
    pango_layout_get_extents(font.withText("x"), &ink, nullptr);
    metrics->x_height = ink.height > 0 ? (ink.height + PANGO_SCALE / 2) / PANGO_SCALE : size / 2;
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    font.height = metrics->height;
    return reinterpret_cast<Id>(&font);
}

int HtmlPainter::text_width(const char* text, Id font) {
    stop.check();
    auto& widths = reinterpret_cast<Font*>(font)->widths;
    const std::string_view word(text);
    if (const auto measured = widths.find(word); measured != widths.end()) return measured->second;
    int width = 0;
    pango_layout_get_size(layoutOf(font, text), &width, nullptr);
    width = width / PANGO_SCALE + (width % PANGO_SCALE >= PANGO_SCALE / 2);
    widths.emplace(word, width);
    return width;
}

void HtmlPainter::split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) {
    std::vector<PangoLogAttr> marks(g_utf8_strlen(text, -1) + 1);
    pango_get_log_attrs(text, static_cast<int>(std::strlen(text)), -1, nullptr, marks.data(),
                        static_cast<int>(marks.size()));

    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(std::exchange(word, "").c_str());
    };
    auto mark = marks.begin();
    // Throwing here would leave what the parser made behind, but a stopped layout needs no more words.
    for (const char* at = text; *at && !stop.asked(); at = g_utf8_next_char(at), ++mark) {
        const std::string character(at, g_utf8_next_char(at) - at);
        const bool isSpace = g_ascii_isspace(*at);
        if (isSpace || mark->is_line_break) endWord();
        if (isSpace) {
            onSpace(character.c_str());
        } else {
            word += character;
        }
    }
    endWord();
}

HtmlPainter::Box HtmlPainter::textBox(const Box& given, Id font) const {
    // A word's box is its font's height. A list's number comes in the box of its item's line, where the line's words
    // are placed by splitting the leading, the smaller half above: so the number sits on their baseline.
    if (!font) return given;
    const int height = reinterpret_cast<const Font*>(font)->height;
    if (height == given.height) return given;
    const int leading = given.height - height;
    return {given.x, given.y + leading - leading / 2, given.width, height};
}

void HtmlPainter::draw_text(Id device, const char* text, Id font, litehtml::web_color color, const Box& box) {
    stop.check();
    strokes.push_back({Stroke::Shape::Text, textBox(near(box), font), color, font, text});
    // Any other device is the page's own.
    if (device == 0 || device > fills.size()) return;
    Stroke& stroke = strokes.back();
    stroke.fill = static_cast<std::uint32_t>(device);
    if (const auto& textColour = fills[device - 1].textColour) stroke.color = *textColour;
}

void HtmlPainter::draw_list_marker(Id /*device*/, const litehtml::list_marker& marker) {
    stop.check();
    // The library writes decimal, Latin, Greek and Roman numbers itself, and leaves the other systems here, with the
    // box of a space before the item's text: a marker ends where that space begins, as the library's own do.
    const std::string text = listMarker(marker.marker_type, marker.index);
    const Box place = near(marker.pos);
    if (!text.empty() && marker.font) {
        const int width = near(text_width(text.c_str(), marker.font));
        const Box box(place.right() - width, place.y, width, place.height);
        strokes.push_back({Stroke::Shape::Text, textBox(box, marker.font), marker.color, marker.font, text});
        return;
    }
    const auto shape = marker.marker_type == litehtml::list_style_type_circle   ? Stroke::Shape::Ring
                       : marker.marker_type == litehtml::list_style_type_square ? Stroke::Shape::Rectangle
                                                                                : Stroke::Shape::Dot;
    strokes.push_back({shape, place, marker.color});
}

void HtmlPainter::draw_background(Id /*device*/, const litehtml::background_paint& background) {
    stop.check();
    const bool gradient = background.image.starts_with("gradient:");
    const Box border = near(background.border_box), clip = near(background.clip_box);
    if (filling) {
        Fill& fill = fills[filling - 1];
        // An inline element's text runs through the background of its first line.
        if (std::exchange(fill.given, true)) return;
        fill.box = clip;
        fill.colour = background.color;
        if (gradient) fill.gradient = background.image;
        return;
    }
    const Corners corners = cornersInside(cornersOf(background.border_radius, border), border, clip);
    const std::uint32_t rounding = background.is_root ? 0 : keptCorners(corners);
    lastBackground = {strokes.size(), rounding ? border : Box{}};
    const auto shape = background.is_root ? Stroke::Shape::Everything : Stroke::Shape::Rectangle;
    strokes.push_back({shape, clip, background.color});
    strokes.back().corners = rounding;
    if (gradient) {
        strokes.push_back({Stroke::Shape::Gradient, clip, background.color, 0, background.image});
        strokes.back().corners = rounding;
    }
}

HtmlPainter::Id HtmlPainter::textFill(const std::function<void()>& drawBackground,
                                      std::optional<litehtml::web_color> textColour) {
    stop.check();
    fills.push_back({.textColour = textColour});
    const auto device = static_cast<std::uint32_t>(fills.size());
    filling = device;
    try {
        drawBackground();
    } catch (...) {
        filling = 0;
        throw;
    }
    filling = 0;
    return device;
}

std::uint32_t HtmlPainter::keptCorners(const Corners& corners) {
    if (corners.square()) return 0;
    rounded.push_back(corners);
    return static_cast<std::uint32_t>(rounded.size());
}

void HtmlPainter::draw_borders(Id /*device*/, const litehtml::borders& given, const Box& givenBox, bool /*isRoot*/) {
    stop.check();
    const litehtml::borders borders = near(given);
    const Box box = near(givenBox);
    struct Side {
        const litehtml::border& border;
        int at; // Top, right, bottom or left, clockwise.
        Box along;
    };
    const litehtml::border &top = borders.top, &right = borders.right, &bottom = borders.bottom, &left = borders.left;
    // Solid sides in this order, so that the left and right ones cover the corners.
    const std::array<Side, 4> sides{{
        {top, 0, Box(box.x, box.y, box.width, top.width)},
        {bottom, 2, Box(box.x, box.bottom() - bottom.width, box.width, bottom.width)},
        {left, 3, Box(box.x, box.y, left.width, box.height)},
        {right, 1, Box(box.right() - right.width, box.y, right.width, box.height)},
    }};
    const auto shown = [](const litehtml::border& border) {
        return border.width > 0 && border.style > litehtml::border_style_hidden;
    };
    const auto colourOf = [](const litehtml::border& border, int at) {
        const bool outset = border.style == litehtml::border_style_outset;
        if (!outset && border.style != litehtml::border_style_inset) return border.color;
        // An outset border is lit from the top left, as if its box stood out of the page; an inset one sinks in.
        return bevelled(border.color, (at == 0 || at == 3) == outset);
    };
    const Corners corners = cornersOf(borders.radius, box);
    if (!corners.square()) {
        const auto width = [&](const litehtml::border& border) { return shown(border) ? border.width : 0; };
        const Box inner(box.x + width(left), box.y + width(top), box.width - width(left) - width(right),
                        box.height - width(top) - width(bottom));
        const std::uint32_t rounding = keptCorners(corners);
        // Sides of one colour are drawn as one, so that no seam shows where they meet.
        std::optional<litehtml::web_color> only;
        bool oneColour = true, opaque = true;
        for (const auto& [border, at, along] : sides) {
            if (!shown(border)) continue;
            const litehtml::web_color colour = colourOf(border, at);
            if (only && (only->red != colour.red || only->green != colour.green || only->blue != colour.blue ||
                         only->alpha != colour.alpha))
                oneColour = false;
            opaque = opaque && colour.alpha == 255;
            only = colour;
        }
        // Under a border that lets it show through, the background reaches the outer edge.
        if (opaque) keepBackgroundWithin(box, inner);
        for (const auto& [border, at, along] : sides) {
            if (!shown(border)) continue;
            strokes.push_back(
                {Stroke::Shape::RoundedBorder, box, colourOf(border, at), 0, {}, oneColour ? -1 : at, inner});
            strokes.back().corners = rounding;
            if (oneColour) break;
        }
        return;
    }
    const Box inner(box.x + left.width, box.y + top.width, box.width - left.width - right.width,
                    box.height - top.width - bottom.width);
    for (const auto& [border, at, along] : sides) {
        if (!shown(border)) continue;
        if (border.style == litehtml::border_style_outset || border.style == litehtml::border_style_inset) {
            strokes.push_back({Stroke::Shape::Bevel, box, colourOf(border, at), 0, {}, at, inner});
        } else {
            strokes.push_back({Stroke::Shape::Rectangle, along, border.color});
        }
    }
}

void HtmlPainter::keepBackgroundWithin(const Box& box, const Box& inner) {
    const auto same = [](const Box& one, const Box& other) {
        return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
    };
    const auto& [first, under] = lastBackground;
    if (under.width <= 0 || !same(under, box)) return;
    // A pixel in from each side that has a border, or none where that is all the border there is.
    const auto in = [](int edge, int innerEdge) { return innerEdge - edge > 1 ? 1 : 0; };
    const int left = in(box.left(), inner.left()), top = in(box.top(), inner.top()),
              right = in(inner.right(), box.right()), bottom = in(inner.bottom(), box.bottom());
    const Box within(box.x + left, box.y + top, box.width - left - right, box.height - top - bottom);
    for (std::size_t at = first; at < strokes.size(); ++at) {
        Stroke& background = strokes[at];
        if (!background.corners || !same(background.box, box) ||
            (background.shape != Stroke::Shape::Rectangle && background.shape != Stroke::Shape::Gradient))
            continue;
        background.inner = within;
        background.corners = keptCorners(cornersInside(rounded[background.corners - 1], box, within));
    }
    lastBackground = {};
}

void HtmlPainter::get_media_features(litehtml::media_features& media) const {
    // The library asks for these first once it has built the page's elements and let go of its parse.
    LayoutStop::holdRefusals(false);
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = view.width;
    media.height = media.device_height = view.height;
    media.color = 8;
    media.resolution = 96;
}

} // namespace engine
