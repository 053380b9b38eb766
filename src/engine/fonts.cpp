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

struct FontFile {
    PangoFontMap* map = nullptr;
    FontDescription description;
};

// A font map knows only the files that were there when it was made. Telling it of another frees tables that its
// threads may still be using, so each file gets a new map, and all of them last as long as the process.
const FontFile* loadFontFile(const std::string& path) {
    static auto& loaded = *new std::map<std::string, FontFile>();
    if (!files().exists(path)) return nullptr;
    const std::string file = files().locate(path);
    if (loaded.contains(file)) return &loaded[file];

    const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
    if (!FcConfigAppFontAddFile(nullptr, name)) return nullptr;
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    FcPattern* face = added && added->nfont > 0 ? added->fonts[added->nfont - 1] : nullptr;
    FcChar8* text = nullptr;
    if (!face || FcPatternGetString(face, FC_FILE, 0, &text) != FcResultMatch || FcStrCmp(text, name) != 0 ||
        FcPatternGetString(face, FC_FAMILY, 0, &text) != FcResultMatch) {
        return nullptr;
    }
    loaded[file] = {pango_cairo_font_map_new(), FontDescription(pango_fc_font_description_from_pattern(face, false))};
    return &loaded[file];
}

// Asked by name, the font map would settle for a look-alike, which differs from one machine to the next.
bool isInstalled(const std::string& family) {
    return !family.empty() && pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str());
}

} // namespace

PangoHandle<PangoContext> makeScalableContext(PangoFontMap* map) {
    PangoHandle<PangoContext> context(pango_font_map_create_context(map));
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
Fonts::Fonts(Language language) : language(language) {
    pango_cairo_font_map_get_default();
}

Fonts::Face Fonts::find(const Font& font) const {
    Face face;
    if (const FontFile* file = font.file.empty() ? nullptr : loadFontFile(font.file)) {
        face = {makeScalableContext(file->map), FontDescription(pango_font_description_copy(file->description.get()))};
    } else {
        if (!font.file.empty()) reportMissing(font.file);
        face = {makeScalableContext(), FontDescription(pango_font_description_new())};
        pango_font_description_set_family(face.description.get(),
                                          isInstalled(font.family) ? font.family.c_str() : defaultFamily);
    }
    const HanForms han = hanFormsOf(language);
    const std::string first = pango_font_description_get_family(face.description.get());
    pango_font_description_set_family(face.description.get(), (first + "," + han.family).c_str());
    pango_context_set_language(face.context.get(), pango_language_from_string(han.languageTag));
    return face;
}

PangoHandle<PangoLayout> Fonts::makeLayout(const Font& font) {
    Face& face = faces[{font.file, font.family}];
    if (!face.context) face = find(font);
    pango_font_description_set_absolute_size(face.description.get(), std::max(1.0f, font.size) * PANGO_SCALE);

    PangoHandle<PangoLayout> layout(pango_layout_new(face.context.get()));
    pango_layout_set_font_description(layout.get(), face.description.get());
    return layout;
}

} // namespace engine
