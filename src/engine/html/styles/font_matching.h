#pragma once

#include "engine/release_with.h"

#include <fontconfig/fontconfig.h>
#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the styles of a page pick their faces, as CSS font matching does.

// The weight, from 1 to 1000, that a font-weight gives an element whose parent's weight is `inherited`: normal,
// bold, a number, or bolder or lighter than the parent's. Nothing for what is no weight, which leaves the parent's.
std::optional<int> cssWeight(std::string_view declared, int inherited);

// The font-weight that an element hands the library, resolved from its own (null for none) and its parent's, and
// kept in `kept`. It is in a form that the library passes on to the painter as it stands: of the numbers, it would
// read all those up to 700 as normal, and it leaves bolder and lighter unresolved.
const char* resolvedWeight(const char* own, const litehtml::element::ptr& parent, std::string& kept);

// Gives an element that the library made for a ::before or ::after its weight resolved, as the page's own elements
// have theirs when the library reads it. Any other element is left as it is.
void resolveGeneratedWeight(litehtml::element& element, const litehtml::element::ptr& parent);

struct FaceStyle {
    int weight = 400;
    bool italic = false;
};

// Of the faces of a family, the one that is drawn for that weight and style: one of that style if there is one, and
// of those the one whose weight CSS picks. Not empty.
const FaceStyle& matchingFace(std::span<const FaceStyle> faces, FaceStyle wanted);

using CharacterSet = std::unique_ptr<FcCharSet, ReleaseWith<FcCharSetDestroy>>;

// A family of a font-family list that is installed, with the face that draws for a weight and style.
struct ChosenFace {
    // The name to ask the font map for.
    std::string family;
    // The weight to ask for: the face's own, or more where the face is lighter than a bold that was asked for, so
    // that the face is drawn bolder.
    int weight = 400;
    // The characters that the face has.
    CharacterSet characters;
};

// What the installed families offer to the styles of a page. It keeps what it has found for as long as it lasts.
class InstalledFamilies {
public:
    // The families of a font-family list, of its first few dozen names, that are installed, in its order and each
    // once, with the faces that CSS picks in them. A generic family stands for the family that the system gives for
    // it. The first is the default family's when none of them is installed, so the list is empty only on a system
    // without fonts.
    std::vector<ChosenFace> facesFor(std::string_view families, FaceStyle wanted);

private:
    struct Face {
        // A face that varies has a range of weights; any other, one.
        int lightest = 400, heaviest = 400;
        bool italic = false;
        // How far the face's width is from a normal one.
        int widthOff = 0;
        CharacterSet characters;
    };
    struct Family {
        std::string name;
        std::vector<Face> faces;
    };

    // What a name of a list stands for: an installed family, or none, and the name to ask the font map for. That
    // is the generic name itself for a generic family, so that the system picks the faces for what it lacks as it
    // does for that name.
    struct Named {
        const Family* family = nullptr;
        std::string askAs;
    };

    const Named& family(const std::string& name);
    const Family* installed(const std::string& name);

    std::map<std::string, Named> named;
    std::map<std::string, std::optional<Family>> families;
};

} // namespace engine
