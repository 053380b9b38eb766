/*
 * Shows a settings panel as a layer with its own touch handling. A touch that begins on the thumb
 * lets later moves drag it, which changes the global opacity and the percentage label, and the end
 * of the touch stores the result. Each speed button just leaves for the home scene.
 */
#include "reader/read_story_settinn_layer.h"

#include "reader/settings_controls.h"
#include "shell/home.h"
#include "widgets/popups.h"

bool ReadStorySettinnLayer::init() {
    addScaledBackdrop(*this, 9);
    Sprite& panel = *addLargePanel(*this);
    const auto addText = [&](std::string text, float fontSize, Vec2 fractions) {
        Label* label = addPlainLabel(panel, std::move(text), fontSize, fractions);
        label->color = {255, 117, 175};
        label->opacity = 220;
        return label;
    };

    addText("Settings", 60, {0.5f, 0.85f});
    addText("Text Background Opacity", 40, {0.05f, 0.7f})->anchor = middleLeft;
    // Loads the stored opacity before the label and the slider read it.
    restoreBoxOpacity();
    transparencyLabel = addText(boxOpacityText(), 40, {0.5f, 0.7f});
    addOpacitySlider(*this, 0.58f);

    const auto goHome = bound(&ReadStorySettinnLayer::YesCallBack);
    addSpeedButtons(panel, goHome, goHome, goHome);
    listenToTouches(Swallow::No);
    return true;
}

bool ReadStorySettinnLayer::touchBegan(const Touch& touch) {
    // Decided once per touch: a finger that slides onto the thumb later doesn't grab it.
    sliderGrabbed = isOnThumb(*this, touch.location);
    return true;
}

void ReadStorySettinnLayer::touchMoved(const Touch& touch) {
    if (sliderGrabbed) dragThumb(*this, touch.location.x, *transparencyLabel);
}

void ReadStorySettinnLayer::touchEnded(const Touch&) {
    // Runs for a touch off the thumb too, which stores the unchanged value again.
    saveBoxOpacity();
}

void ReadStorySettinnLayer::YesCallBack() {
    // The flag is global and outlives this layer, so it is set before the scene goes.
    g_isColoseQuitLayer = true;
    director().replaceScene(Home::createScene());
}
