#include "desktop/alert.h"

#include "engine/director.h"
#include "engine/menu.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

// The panel is laid out in these units, and scaled to the same share of any window's width, or less if it is tall.
constexpr float panelWidth = 640;
constexpr float widthShare = 0.48f;
constexpr float mostHeightShare = 0.92f;
constexpr float padding = 32;
constexpr float buttonHeight = 76;
constexpr Color inkColor{40, 36, 48};
constexpr Color buttonColor{238, 234, 244};

class Alert : public Layer {
public:
    Alert(const std::string& title, const std::string& message) {
        add(make<Fill>(size(), black))->opacity = 140;
        panel = add(make<Fill>(Size{}, white));

        float top = addButton() + padding;
        top = addText(message, 30, top);
        if (!title.empty()) top = addText(title, 38, top + padding / 2);
        panel->setSize({panelWidth, top + padding});
        panel->anchor = {0.5f, 0.5f};
        panel->position = size().at(0.5f, 0.5f);
        panel->setScale(
            std::min(widthShare * size().width / panelWidth, mostHeightShare * size().height / panel->size().height));

        listenToTouches(Swallow::Yes);
        listenToKeys();
    }

private:
    // Each of these returns the top of what it added.
    float addButton() {
        auto button = make<Button>(make<Fill>(Size{panelWidth, buttonHeight}, buttonColor), [this] { close(); });
        button->anchor = {0, 0};
        button->color = buttonColor;
        Label* caption = button->add(make<Label>("OK", systemFont(34)));
        caption->position = button->size().at(0.5f, 0.5f);
        caption->color = inkColor;
        panel->add(make<Menu>(std::vector{button}));
        return buttonHeight;
    }

    float addText(const std::string& text, float fontSize, float bottom) {
        Label* label = panel->add(make<Label>(text, systemFont(fontSize)));
        label->align = Align::Centre;
        label->maxLineWidth = panelWidth - 2 * padding;
        label->color = inkColor;
        label->anchor = {0.5f, 0};
        label->position = {panelWidth / 2, bottom};
        return bottom + label->size().height;
    }

    // Alerts that wait for their turn are hidden. They are asked first, so one key closes one alert.
    void keyReleased(int keyCode) override {
        if (keyCode == backKey && visible) close();
    }

    void close() {
        Node& alerts = *parent();
        removeFromParent();
        if (!alerts.children().empty()) alerts.children().front()->visible = true;
    }

    bool touchBegan(const Touch&) override { return visible; }

    Node* panel = nullptr;
};

} // namespace

void showAlert(const std::string& title, const std::string& message) {
    Node& alerts = director().overlay();
    const bool first = alerts.children().empty();
    alerts.add(make<Alert>(title, message))->visible = first;
}

} // namespace desktop
