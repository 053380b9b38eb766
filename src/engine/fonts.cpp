#include "engine/fonts.h"

#include "engine/files.h"
#include "engine/runtime.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

namespace engine {
namespace {

// Narrow, so that a line of dialogue holds a sentence.
constexpr const char* defaultFamily = "Roboto Condensed";

struct HanForms {
    const char* languageTag;
    const char* family;
};

HanForms hanFormsOf(Language language) {
    switch (language) {
    case Language::Chinese: return {"zh-tw", "Noto Sans CJK TC"};
    case Language::Korean: return {"ko", "Noto Sans CJK KR"};
    case Language::Japanese: return {"ja", "Noto Sans CJK JP"};
    default: return {"en", "Noto Sans CJK JP"};
    }
}

// Makes the face in a file known to the font map. Null when the file holds none.
FontDescription addFontFile(const std::string& path) {
    if (!files().exists(path)) return nullptr;
    const std::string file = files().locate(path);
    const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
    if (!FcConfigAppFontAddFile(nullptr, name)) return nullptr;

    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    FcPattern* face = added && added->nfont > 0 ? added->fonts[added->nfont - 1] : nullptr;
    FcChar8* text = nullptr;
    if (!face || FcPatternGetString(face, FC_FILE, 0, &text) != FcResultMatch || FcStrCmp(text, name) != 0 ||
        FcPatternGetString(face, FC_FAMILY, 0, &text) != FcResultMatch) {
        return nullptr;
    }
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    return FontDescription(pango_fc_font_description_from_pattern(face, false));
}

// Asked by name, the font map would settle for a look-alike, which differs from one machine to the next.
bool isInstalled(const std::string& family) {
    return !family.empty() && pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str());
}

} // namespace

PangoHandle<PangoContext> makeScalableContext() {
    PangoHandle<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

// Asking for the font map starts reading the system's fonts on another thread, well before the first text needs them.
Fonts::Fonts(Language language) : language(language), context(makeScalableContext()) {
    pango_context_set_language(context.get(), pango_language_from_string(hanFormsOf(language).languageTag));
}

FontDescription Fonts::describe(const Font& font) const {
    FontDescription face = font.file.empty() ? nullptr : addFontFile(font.file);
    if (!face) {
        if (!font.file.empty()) reportMissing(font.file);
        face.reset(pango_font_description_new());
        pango_font_description_set_family(face.get(), isInstalled(font.family) ? font.family.c_str() : defaultFamily);
    }
    const std::string first = pango_font_description_get_family(face.get());
    pango_font_description_set_family(face.get(), (first + "," + hanFormsOf(language).family).c_str());
    return face;
}

PangoHandle<PangoLayout> Fonts::makeLayout(const Font& font) {
    FontDescription& face = faces[{font.file, font.family}];
    if (!face) face = describe(font);
    pango_font_description_set_absolute_size(face.get(), std::max(1.0f, font.size) * PANGO_SCALE);

    PangoHandle<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), face.get());
    return layout;
}

} // namespace engine
