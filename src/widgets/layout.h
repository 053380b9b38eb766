#pragma once

#include "app/globals.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/store.h"

// The vocabulary that the scenes are laid out in.

using engine::Align;
using engine::Button;
using engine::Color;
using engine::deviceLanguage;
using engine::director;
using engine::fileFont;
using engine::Font;
using engine::Handle;
using engine::Label;
using engine::Language;
using engine::Layer;
using engine::logInfo;
using engine::logWarning;
using engine::make;
using engine::Menu;
using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::store;
using engine::Swallow;
using engine::systemFont;
using engine::Touch;
using engine::Vec2;

inline constexpr Color accentColor{239, 62, 254};

inline constexpr Vec2 lowerLeft{0, 0};
inline constexpr Vec2 middleLeft{0, 0.5f};
inline constexpr Vec2 upperLeft{0, 1};
inline constexpr Vec2 lowerCentre{0.5f, 0};
inline constexpr Vec2 upperCentre{0.5f, 1};

inline constexpr const char* plainFontFile = "fonts/arial.ttf";
inline constexpr const char* storyFontFile = "fonts/MinionPro-BoldCnIt.otf";
inline constexpr const char* inputFontFile = "fonts/Thonburi.ttf";

bool isTablet();

template <class T>
T phoneOrTablet(T phone, T tablet) {
    return isTablet() ? tablet : phone;
}

inline Size windowSize() {
    return director().windowSize();
}

// The point at these fractions of the window.
inline Vec2 at(float x, float y) {
    return windowSize().at(x, y);
}

// A resource path after the lookup in the writable folder.
std::string resource(const std::string& path);
// Art of the current layout: the same in every language, or that of the device's.
std::string commonArt(const std::string& name);
std::string languageArt(const std::string& name);
// The sentence with that English key, in the device's language.
std::string sentence(const std::string& key);

Font popupTitleFont();
Font popupContentFont();

// Each of these makes a node, places it in `parent` and returns it.
Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, int z = 0);
Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, Vec2 anchor, int z);
Label* addLabel(Node& parent, std::string text, Font font, Vec2 position, int z, Color color = accentColor);
// A label whose lines are centred and wrap at `lineWidth`, cut to a whole number.
Label* addCentredLabel(Node& parent, std::string text, Font font, float lineWidth, Vec2 position, int z,
                       Color color = accentColor);
Menu* addMenu(Node& parent, const std::vector<Handle<Button>>& buttons, int z);

Handle<Button> imageButton(const std::string& picture, Vec2 position, std::function<void()> onPress);

// A second to appear and two to vanish, for ever.
engine::Action blinking();
// The turning of a loading picture.
engine::Action spinning();
