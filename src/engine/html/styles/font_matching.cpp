#include "engine/html/styles/font_matching.h"

#include "engine/html/cost/stop.h"

#include <glib.h>
#include <litehtml/el_before_after.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace engine {
namespace {

constexpr int normal = 400, bold = 700;
constexpr const char* property = "font-weight";

bool is(std::string_view text, std::string_view word) {
    return text.size() == word.size() && g_ascii_strncasecmp(text.data(), word.data(), word.size()) == 0;
}

// Which faces CSS tries first for a weight, and then how far each is from it: a weight from 400 to 500 looks up to
// 500 first, then lighter, then heavier; a lighter one looks lighter first, a heavier one heavier.
std::pair<int, int> distance(int face, int wanted) {
    if (wanted >= 400 && wanted <= 500) {
        if (face >= wanted && face <= 500) return {0, face - wanted};
        return face < wanted ? std::pair{1, wanted - face} : std::pair{2, face - wanted};
    }
    const bool lighterFirst = wanted < 400;
    if (lighterFirst ? face <= wanted : face >= wanted) return {0, std::abs(face - wanted)};
    return {1, std::abs(face - wanted)};
}

} // namespace

std::optional<int> cssWeight(std::string_view declared, int inherited) {
    const auto start = declared.find_first_not_of(" \t\n\r\f");
    if (start == declared.npos) return std::nullopt;
    declared = declared.substr(start, declared.find_last_not_of(" \t\n\r\f") + 1 - start);
    if (is(declared, "normal")) return normal;
    if (is(declared, "bold")) return bold;
    if (is(declared, "bolder")) return inherited < 350 ? 400 : inherited < 550 ? 700 : std::max(inherited, 900);
    if (is(declared, "lighter"))
        return inherited < 100 ? inherited : inherited < 550 ? 100 : inherited < 750 ? 400 : 700;
    int weight = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), weight);
    if (error != std::errc{} || end != declared.data() + declared.size() || weight < 1 || weight > 1000)
        return std::nullopt;
    return weight;
}

const char* resolvedWeight(const char* own, const litehtml::element::ptr& parent, std::string& kept) {
    const auto inherited = [&] {
        const char* parents = parent ? parent->get_style_property(property, true, nullptr) : nullptr;
        return parents ? cssWeight(parents, normal).value_or(normal) : normal;
    };
    std::optional<int> weight;
    if (own && !is(own, "inherit") && !is(own, "unset")) {
        const bool relative = is(own, "bolder") || is(own, "lighter");
        weight = is(own, "initial") ? normal : cssWeight(own, relative ? inherited() : normal);
    }
    // With a space before it, a number is none of the library's own names for weights. The library takes one below
    // 100 for normal, and no face is lighter than 100.
    kept = " " + std::to_string(std::max(weight.value_or(inherited()), 100));
    return kept.c_str();
}

namespace {

// What only the library's own kinds of element reach: the declarations of any of them.
struct DeclarationsOf : litehtml::html_tag {
    static constexpr litehtml::style litehtml::html_tag::*declarations = &DeclarationsOf::m_style;
};

} // namespace

void resolveGeneratedWeight(litehtml::element& element, const litehtml::element::ptr& parent) {
    auto* generated = dynamic_cast<litehtml::el_before_after_base*>(&element);
    if (!generated) return;
    std::string kept;
    const char* weight = resolvedWeight(generated->get_style_property(property, false, nullptr), parent, kept);
    // Above whatever the page declared, important or not.
    (generated->*DeclarationsOf::declarations).add_property(property, weight, nullptr, true, generated);
}

const FaceStyle& matchingFace(std::span<const FaceStyle> faces, FaceStyle wanted) {
    const bool styleFound =
        std::ranges::any_of(faces, [&](const FaceStyle& face) { return face.italic == wanted.italic; });
    return *std::ranges::min_element(faces, {}, [&](const FaceStyle& face) {
        return std::tuple(styleFound && face.italic != wanted.italic, distance(face.weight, wanted.weight));
    });
}

namespace {

using Pattern = std::unique_ptr<FcPattern, ReleaseWith<FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, ReleaseWith<FcFontSetDestroy>>;

// The families that CSS names for the system to choose.
constexpr std::array<std::string_view, 12> genericFamilies{
    "serif", "sans-serif", "monospace", "cursive",       "fantasy",      "system-ui",
    "emoji", "math",       "ui-serif",  "ui-sans-serif", "ui-monospace", "ui-rounded",
};

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return g_ascii_tolower(c); });
    return text;
}

// Far more than any page names to find faces for its text. Asking the system what a name stands for takes some tens
// of microseconds, so a list of thousands would take seconds of the page's time for names that nothing is drawn in.
constexpr std::size_t mostNamesInAList = 64;

// The names of a font-family list, without their quotes: the first of them, as many as are looked for.
std::vector<std::string> namesIn(std::string_view families) {
    std::vector<std::string> names;
    while (!families.empty() && names.size() < mostNamesInAList) {
        const auto comma = std::min(families.find(','), families.size());
        std::string name(families.substr(0, comma));
        families.remove_prefix(std::min(comma + 1, families.size()));
        std::erase_if(name, [](char c) { return c == '"' || c == '\''; });
        const auto start = name.find_first_not_of(" \t\n\r\f");
        if (start == name.npos) continue;
        names.push_back(name.substr(start, name.find_last_not_of(" \t\n\r\f") + 1 - start));
    }
    return names;
}

Pattern patternFor(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    return pattern;
}

// A weight or width, which is a range for a face that varies.
std::pair<double, double> rangeOf(const FcPattern* face, const char* property, double otherwise) {
    FcValue value;
    if (FcPatternGet(face, property, 0, &value) != FcResultMatch) return {otherwise, otherwise};
    double lowest = otherwise, highest = otherwise;
    if (value.type == FcTypeRange) FcRangeGetDouble(value.u.r, &lowest, &highest);
    if (value.type == FcTypeInteger) lowest = highest = value.u.i;
    if (value.type == FcTypeDouble) lowest = highest = value.u.d;
    return {lowest, highest};
}

} // namespace

const InstalledFamilies::Family* InstalledFamilies::installed(const std::string& name) {
    auto [found, isNew] = families.try_emplace(lowered(name));
    if (!isNew) return found->second ? &*found->second : nullptr;

    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* properties = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_CHARSET, nullptr);
    const FontSet listed(FcFontList(nullptr, pattern.get(), properties));
    FcObjectSetDestroy(properties);
    Family family{name, {}};
    for (int at = 0; listed && at < listed->nfont; ++at) {
        const FcPattern* face = listed->fonts[at];
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
        const auto [lightest, heaviest] = rangeOf(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
        const auto [narrowest, widest] = rangeOf(face, FC_WIDTH, FC_WIDTH_NORMAL);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(face, FC_SLANT, 0, &slant);
        family.faces.push_back({
            .lightest = static_cast<int>(FcWeightToOpenTypeDouble(lightest)),
            .heaviest = static_cast<int>(FcWeightToOpenTypeDouble(heaviest)),
            .italic = slant != FC_SLANT_ROMAN,
            .widthOff = static_cast<int>(std::max({narrowest - FC_WIDTH_NORMAL, FC_WIDTH_NORMAL - widest, 0.0})),
            .characters = CharacterSet(FcCharSetCopy(characters)),
        });
    }
    if (family.faces.empty()) return nullptr;
    found->second = std::move(family);
    return &*found->second;
}

const InstalledFamilies::Named& InstalledFamilies::family(const std::string& name) {
    // Asking the system for a family takes some tens of microseconds, and a page may name thousands.
    constexpr double stepsToFind = 150, stepsToLookUp = 0.2;
    std::string key = lowered(name);
    const auto known = named.find(key);
    // Before anything is kept, so that a page refused here leaves nothing half found.
    LayoutStop::charge(known == named.end() ? stepsToFind : stepsToLookUp);
    if (known != named.end()) return known->second;
    Named& meant = named[std::move(key)];
    const Pattern pattern = patternFor(name);
    if (std::ranges::find(genericFamilies, lowered(name)) != genericFamilies.end()) {
        // The family that the system draws it in.
        FcDefaultSubstitute(pattern.get());
        FcResult result;
        const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
        FcChar8* family = nullptr;
        if (match && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
            meant = {installed(reinterpret_cast<const char*>(family)), name};
        return meant;
    }
    // The name itself, or a family that the system binds to it as strongly, as it does those of the same measures.
    FcValue value;
    FcValueBinding binding;
    for (int at = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, at, &value, &binding) == FcResultMatch; ++at) {
        if (binding != FcValueBindingStrong || value.type != FcTypeString) continue;
        if (const Family* family = installed(reinterpret_cast<const char*>(value.u.s))) {
            meant = {family, family->name};
            break;
        }
    }
    return meant;
}

std::vector<ChosenFace> InstalledFamilies::facesFor(std::string_view families, FaceStyle wanted) {
    std::vector<ChosenFace> chosen;
    std::vector<const Family*> seen;
    std::vector<std::string> names = namesIn(families);
    names.emplace_back("sans-serif");
    for (const std::string& name : names) {
        const auto& [family, askAs] = this->family(name);
        if (!family || std::ranges::find(seen, family) != seen.end()) continue;
        // The default family only where none of the list is installed.
        if (&name == &names.back() && !chosen.empty()) break;
        seen.push_back(family);

        // Of the faces nearest a normal width, each at the weight nearest the one asked for.
        const int widthOff = std::ranges::min_element(family->faces, {}, &Face::widthOff)->widthOff;
        std::vector<FaceStyle> styles;
        std::vector<const Face*> faces;
        for (const Face& face : family->faces) {
            if (face.widthOff != widthOff) continue;
            styles.push_back({std::clamp(wanted.weight, face.lightest, face.heaviest), face.italic});
            faces.push_back(&face);
        }
        const FaceStyle& style = matchingFace(styles, wanted);
        const Face& face = *faces[&style - styles.data()];
        const bool drawnBolder = wanted.weight >= 600 && style.weight < 600;
        chosen.push_back(
            {askAs, drawnBolder ? wanted.weight : style.weight, CharacterSet(FcCharSetCopy(face.characters.get()))});
    }
    return chosen;
}

} // namespace engine
