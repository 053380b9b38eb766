#pragma once

#include "engine/fonts.h"
#include "engine/html/boxes/element.h"
#include "engine/html/cost/paint_time.h"
#include "engine/html/cost/stop.h"
#include "engine/html/paint/corners.h"
#include "engine/html/styles/font_matching.h"

#include <litehtml/litehtml.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// Measures for litehtml, and keeps what litehtml draws once: text, list markers, background colours and gradients,
// and borders, bevelled where they are inset or outset, all with square or rounded corners; also text filled with
// its element's background. Going through a whole page takes long, and longer the deeper it nests, so the part of
// it that is in view is drawn from what was kept. Its fonts come from a font map of its own, so that it can measure
// on one thread while others draw text. Once the stop is asked for, its measures and the elements it makes throw
// LayoutStopped.
class HtmlPainter final : public litehtml::document_container {
public:
    using Id = litehtml::uint_ptr;
    using Box = litehtml::position;
    using TextSink = std::function<void(const char*)>;

    HtmlPainter(int viewWidth, int viewHeight, LayoutStop stop = LayoutStop({}));

    // What its page's layout has spent, and whether it is to stop.
    const LayoutStop& layoutStop() const { return stop; }

    // How what was kept is drawn: as the page's styles ask, or with gradients in one colour and corners square,
    // which draws the same boxes and text at about the cost of plain boxes.
    enum class Look { Styled, Plain };

    // Draws what was kept that lies between those heights, in page pixels, and says whether it did so within the
    // time; where it did not, what is drawn is only a part.
    bool drawKept(cairo_t* cairo, int top, int bottom, Look look, PaintTime& time) const;

    // Keeps the background that `drawBackground` draws as a paint for text, rather than drawing its box, and gives
    // the device on which text is drawn through it. Such text is drawn in its own colour over that paint, or in
    // `textColour` where that is given; a transparent one leaves the paint alone.
    Id textFill(const std::function<void()>& drawBackground, std::optional<litehtml::web_color> textColour);

    Id create_font(const char* families, int size, int weight, litehtml::font_style style, unsigned decoration,
                   litehtml::font_metrics* metrics) override;
    void delete_font(Id /*font*/) override {}
    int text_width(const char* text, Id font) override;
    // Cuts wherever a line may break. Left to itself, litehtml keeps a run of kana in one piece however long it is.
    void split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) override;
    int pt_to_px(int points) const override { return static_cast<int>(std::int64_t{points} * 4 / 3); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // These keep what they are asked to draw; the device is not used.
    void draw_text(Id device, const char* text, Id font, litehtml::web_color color, const Box& box) override;
    void draw_list_marker(Id device, const litehtml::list_marker& marker) override;
    void draw_background(Id device, const litehtml::background_paint& background) override;
    void draw_borders(Id device, const litehtml::borders& borders, const Box& box, bool isRoot) override;

    void get_client_rect(Box& client) const override { client = view; }
    void get_media_features(litehtml::media_features& media) const override;

    // A page of text does without the rest.
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void set_clip(const Box&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& /*attributes*/,
                                          const litehtml::document::ptr& document) override {
        return pageElement(tag, document, stop);
    }

    // A layout set up for a font, which is given one word after the other. Each character that its first family
    // lacks is drawn by the first of the others that has it.
    // Finds a word by its view, without copying it.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };

    struct Font {
        using Attributes = std::unique_ptr<PangoAttrList, ReleaseWith<pango_attr_list_unref>>;
        struct Family {
            FontDescription description;
            CharacterSet characters;
        };

        PangoLayout* withText(const char* text);

        PangoHandle<PangoLayout> layout;
        CharacterSet characters;
        std::vector<Family> others;
        // Those of the whole font; a word that others draw part of has more.
        Attributes decorations;
        bool lent = false;
        // Of a line of it, in pixels.
        int height = 0;
        // What its words measure, since a page measures the same few thousand words again and again.
        std::unordered_map<std::string, int, WordHash, std::equal_to<>> widths;
    };

private:
    // The box of a text as it is drawn: the font's height, within the box that litehtml gives it as a word is within
    // its line.
    Box textBox(const Box& given, Id font) const;

    // One thing that litehtml drew.
    struct Stroke {
        enum class Shape { Text, Dot, Ring, Rectangle, Bevel, Everything, Gradient, RoundedBorder };
        Shape shape;
        Box box;
        litehtml::web_color color;
        Id font = 0;
        std::string text{};
        // A bevel is one side of a border, top, right, bottom or left, between the box and this box inside it. A
        // rounded border is that side of one, or the whole border for none.
        int side = 0;
        Box inner{};
        // Of a rectangle, a gradient or a rounded border, the place of its corners among `rounded`, after one; of
        // text, the place of the paint that it is drawn through among `fills`, after one. None is 0.
        std::uint32_t corners = 0, fill = 0;
    };

    // The background of an element whose text is drawn through it.
    struct Fill {
        bool given = false;
        Box box{};
        litehtml::web_color colour{0, 0, 0, 0};
        std::string gradient{};
        std::optional<litehtml::web_color> textColour{};
    };

    std::uint32_t keptCorners(const Corners& corners);
    // Keeps the rounded background just drawn under the border of its box, should that be the box, inside the
    // border's outer edge.
    void keepBackgroundWithin(const Box& box, const Box& inner);
    void drawStroke(cairo_t* cairo, const Stroke& stroke, Look look) const;

    Box view;
    LayoutStop stop;
    PangoHandle<PangoFontMap> fontMap;
    PangoHandle<PangoContext> context;
    InstalledFamilies families;
    // The strokes use them after litehtml has let them go.
    std::vector<std::unique_ptr<Font>> fonts;
    std::vector<Stroke> strokes;
    std::vector<Corners> rounded;
    std::vector<Fill> fills;
    // Where the strokes of the last rounded background begin, and its border box.
    std::pair<std::size_t, Box> lastBackground{};
    // The fill, after one, that the backgrounds drawn now are kept for.
    std::uint32_t filling = 0;
};

} // namespace engine
