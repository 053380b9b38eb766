#pragma once

#include "engine/label.h"
#include "engine/layer.h"

namespace engine {

// An item of a menu, placed by its centre and as large as its face.
class Button : public Node {
public:
    Button(Handle<Node> face, std::function<void()> onPress);

    // What the button looks like; its own colour and opacity apply to these. Without a pressed face it keeps the other.
    Handle<Node> face;
    Handle<Node> pressedFace;
    std::function<void()> onPress;
    bool enabled = true;

    Node& shownFace() const { return pressed && pressedFace ? *pressedFace : *face; }
    Size size() const override { return face->size(); }
    void draw(Canvas& canvas) const override { shownFace().draw(canvas); }

private:
    friend class Menu;
    bool pressed = false;
};

Handle<Button> imageButton(const std::string& picturePath, std::function<void()> onPress);
Handle<Button> textButton(std::string text, Font font, std::function<void()> onPress);

// Holds buttons and presses them. It claims and swallows only a touch that begins on a visible, enabled button (of
// two, the one on top), and fires when the touch ends there.
class Menu : public Layer {
public:
    explicit Menu(const std::vector<Handle<Button>>& buttons);

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    Button* buttonAt(Vec2 location) const;

    Handle<Button> held;
};

} // namespace engine
