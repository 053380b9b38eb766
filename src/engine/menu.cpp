#include "engine/menu.h"

#include "engine/sprite.h"

namespace engine {

Button::Button(Handle<Node> face, std::function<void()> onPress) : face(std::move(face)), onPress(std::move(onPress)) {
    anchor = {0.5f, 0.5f};
}

Handle<Button> imageButton(const std::string& picturePath, std::function<void()> onPress) {
    return make<Button>(make<Sprite>(picturePath), std::move(onPress));
}

Handle<Button> textButton(std::string text, Font font, std::function<void()> onPress) {
    return make<Button>(make<Label>(std::move(text), std::move(font)), std::move(onPress));
}

Menu::Menu(const std::vector<Handle<Button>>& buttons) {
    for (const Handle<Button>& button : buttons)
        add(button);
    listenToTouches(Swallow::Yes);
}

Button* Menu::buttonAt(Vec2 location) const {
    for (auto item = children().rbegin(); item != children().rend(); ++item) {
        auto* button = dynamic_cast<Button*>(item->get());
        if (button && button->enabled && button->isUnder(location)) return button;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    // The last touch can have been cut short by a change of scene or a trip to the background.
    if (held) held->pressed = false;
    Button* button = buttonAt(touch.location);
    held = button ? std::static_pointer_cast<Button>(button->shared_from_this()) : nullptr;
    if (held) held->pressed = true;
    return held != nullptr;
}

void Menu::touchMoved(const Touch& touch) {
    held->pressed = buttonAt(touch.location) == held.get();
}

void Menu::touchEnded(const Touch& touch) {
    const Handle<Button> button = std::exchange(held, nullptr);
    button->pressed = false;
    if (buttonAt(touch.location) == button.get() && button->onPress) button->onPress();
}

} // namespace engine
