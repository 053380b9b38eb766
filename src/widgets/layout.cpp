/*
 * Turns bare art names into full resource paths, looks up fonts and sentences, and makes the nodes
 * that scenes are laid out with. Art names first get folder prefixes from the globals and then
 * pass through resource(), so callers never write the folders themselves. The add functions give
 * the new node's handle to the parent and return a plain pointer to it.
 */
#include "widgets/layout.h"

#include "resources/global_language.h"
#include "resources/res_manager.h"

#include <cmath>

bool isTablet() {
    return SYSTEM_UI == "ui_pad/";
}

std::string resource(const std::string& path) {
    return resManager->isUserDocumentsRes(path);
}

std::string commonArt(const std::string& name) {
    // The parts are joined without a separator, so the folder strings must bring their own slash,
    // as "ui_pad/" does.
    return resource(SYSTEM_COMMON + SYSTEM_UI + name);
}

std::string languageArt(const std::string& name) {
    return resource(SYSTEM_LANGUAGE + SYSTEM_UI + name);
}

std::string sentence(const std::string& key) {
    return GlobalLanguage::getCurrentSentenceByEnglish(key);
}

Font popupTitleFont() {
    return fileFont(G_popup_title_fonts, G_popup_title_fonts_size);
}

Font popupContentFont() {
    return fileFont(G_popup_content_fonts, G_popup_content_fonts_size);
}

Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    Sprite* sprite = parent.add(make<Sprite>(picture), z);
    sprite->position = position;
    return sprite;
}

Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, Vec2 anchor, int z) {
    // A Vec2 as the fourth argument picks this overload. With an int there, the call goes to the
    // one above, which leaves the anchor as the engine set it.
    Sprite* sprite = addSprite(parent, picture, position, z);
    sprite->anchor = anchor;
    return sprite;
}

Label* addLabel(Node& parent, std::string text, Font font, Vec2 position, int z, Color color) {
    Label* label = parent.add(make<Label>(std::move(text), std::move(font)), z);
    label->position = position;
    label->color = color;
    return label;
}

Label* addCentredLabel(Node& parent, std::string text, Font font, float lineWidth, Vec2 position, int z, Color color) {
    Label* label = addLabel(parent, std::move(text), std::move(font), position, z, color);
    label->align = Align::Centre;
    // The fraction is dropped, not rounded: 1333.7 wraps at 1333.
    label->maxLineWidth = std::trunc(lineWidth);
    return label;
}

Menu* addMenu(Node& parent, const std::vector<Handle<Button>>& buttons, int z) {
    return parent.add(make<Menu>(buttons), z);
}

Handle<Button> imageButton(const std::string& picture, Vec2 position, std::function<void()> onPress) {
    auto button = engine::imageButton(picture, std::move(onPress));
    button->position = position;
    return button;
}

engine::Action blinking() {
    return engine::forever(engine::sequence({engine::fadeIn(1), engine::fadeOut(2)}));
}

engine::Action spinning() {
    return engine::forever(engine::rotate(3, 1000));
}
