#pragma once

#include "engine/application.h"
#include "engine/cairo_surface.h"
#include "engine/label.h"

#include <map>
#include <pango/pangocairo.h>

namespace engine {

template <class T>
using PangoHandle = std::unique_ptr<T, ReleaseWith<g_object_unref>>;
using FontDescription = std::unique_ptr<PangoFontDescription, ReleaseWith<pango_font_description_free>>;

// A context whose measures hold at any scale, because nothing in it snaps to pixels.
PangoHandle<PangoContext> makeScalableContext(PangoFontMap* map = pango_cairo_font_map_get_default());

// Finds the faces that fonts name. Each is followed by the system's faces, for the characters that it lacks.
class Fonts {
public:
    // The language picks the Han glyph forms.
    explicit Fonts(Language language);

    // An empty layout in that font. A font file that does not load is reported, and the default face stands in.
    PangoHandle<PangoLayout> makeLayout(const Font& font);

private:
    struct Face {
        PangoHandle<PangoContext> context;
        FontDescription description;
    };

    Face find(const Font& font) const;

    Language language;
    // By file and family.
    std::map<std::pair<std::string, std::string>, Face> faces;
};

} // namespace engine
