#pragma once

#include "widgets/layout.h"

// What the two settings popups share: the opacity of the text boxes with its slider, and the speed buttons.

inline constexpr int tagSliderBar = 98;
inline constexpr int tagSliderThumb = 99;

// These keep g_wordBgTransparency between launches. Until it has been saved once, restoring leaves it as it is.
void restoreBoxOpacity();
void saveBoxOpacity();
// As "50%", and as a node's opacity.
std::string boxOpacityText();
std::uint8_t boxOpacityByte();

// Adds the bar and its thumb, at that fraction of the window's height.
void addOpacitySlider(Node& popup, float height);
bool isOnThumb(const Node& popup, Vec2 location);
// Moves the thumb to an `x` on the bar. The opacity and its label follow one move behind.
void dragThumb(Node& popup, float x, Label& percentLabel);

// A label in the plain font file, centred on these fractions of the panel.
Label* addPlainLabel(Sprite& panel, std::string text, float fontSize, Vec2 fractions);
void addSpeedButtons(Sprite& panel, std::function<void()> onNormal, std::function<void()> onSlow,
                     std::function<void()> onFast);
