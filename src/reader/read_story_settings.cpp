/*
 * Builds the reader's settings popup, opens it, and applies what is chosen there. Opening stops
 * everything that is scheduled, and choosing a speed is what parks the popup again and moves the
 * story on. The g_isColose flags are true while their popup is closed, so opening and parking must
 * each update the flag.
 */
#include "reader/read_story.h"

#include "reader/settings_controls.h"
#include "widgets/popups.h"

namespace {

// Pixels revealed in a frame.
constexpr int slowSpeed = 5;
constexpr int normalSpeed = 15;
constexpr int fastSpeed = 50;

} // namespace

Handle<Layer> ReadStory::createSettingLayer() {
    auto popup = make<Layer>();
    addBackdrop(*popup, 9);
    Sprite& panel = *addLargePanel(*popup);
    const auto addCaption = [&](const char* english, float fontSize, float x, float y) {
        return addLabel(panel, sentence(english), systemFont(fontSize), panel.size().at(x, y), 11);
    };

    const float rowFontSize = phoneOrTablet(40, 50);
    addCaption("Settings", phoneOrTablet(60, 70), 0.5f, 0.85f);
    addCaption("Text Background Opacity", rowFontSize, phoneOrTablet(0.05f, 0.12f), 0.7f)->anchor = middleLeft;
    // Has to come before the percentage and the slider are made, since both read
    // g_wordBgTransparency.
    restoreBoxOpacity();
    const float percentX = deviceLanguage() == Language::Japanese ? 0.62f : 0.5f;
    transparencyLabel = addPlainLabel(panel, boxOpacityText(), rowFontSize, {percentX, 0.7f});
    addOpacitySlider(*popup, 0.57f);

    addPlainLabel(panel, "____________________________", 40, {0.5f, 0.5f});
    addCaption("Drama Display Speed", 40, 0.5f, 0.4f);
    // The order is normal, slow, fast. All three have the same type, so a swap would still
    // compile.
    addSpeedButtons(panel, bound(&ReadStory::settingLayerNormalCallback), bound(&ReadStory::settingLayerSlowCallback),
                    bound(&ReadStory::settingLayerFastCallback));
    sliderGrabbed = false;
    return popup;
}

void ReadStory::settingCallback() {
    // The quit question covers the menu bar, but doesn't keep touches from it.
    if (!g_isColoseQuitLayer || !g_isColoseMemoriesLayer) return;
    // Like every other stop, this one ends fast-forward and rewind, or a new background would start them again.
    g_readSpeedType = ReadMode::Normal;
    unscheduleAll();
    g_isColoseSettingLayer = false;
    bringIntoView(*settingLayer);
}

void ReadStory::settingLayerNormalCallback() {
    chooseReadSpeed(normalSpeed);
}

void ReadStory::settingLayerSlowCallback() {
    chooseReadSpeed(slowSpeed);
}

void ReadStory::settingLayerFastCallback() {
    chooseReadSpeed(fastSpeed);
}

void ReadStory::chooseReadSpeed(int pixelsPerFrame) {
    g_readSpeed = pixelsPerFrame;
    park(*settingLayer);
    g_isColoseSettingLayer = true;
    ReadNextLog();
}

// Name box and dialogue box share one value, so they can't drift apart.
void ReadStory::applyBoxOpacity() {
    nameBox->opacity = dialogBox->opacity = boxOpacityByte();
}
