/*
 * Converts the opacity of the text boxes between a stored text, a percentage, a thumb position and
 * a node's opacity byte. The percentage in g_wordBgTransparency is the shared state behind all of
 * them. A popup must load it, then add the slider, before it asks about the thumb or drags it,
 * because bar and thumb are found by their tags.
 */
#include "reader/settings_controls.h"

#include "app/store_keys.h"
#include "net/network_tool.h"

#include <algorithm>
#include <utility>

namespace {

// With any other status the stored text is ignored and the current opacity stays.
constexpr int opacitySaved = 1;

// Where the slider's bar starts and ends, and how far its thumb goes from 0 to 100 %.
struct Track {
    float left;
    float right;

    float travel() const { return right - left - 8; }
};

// A bar 408 wide, centred at 500, runs from 296 to 704, with a travel of 400. The bar must already
// be a child of the popup.
Track trackOf(const Node& popup) {
    const Node& bar = *popup.child(tagSliderBar);
    return {bar.position.x - bar.size().width / 2, bar.position.x + bar.size().width / 2};
}

} // namespace

void restoreBoxOpacity() {
    if (store().getInt(key::boxOpacityStatus) == opacitySaved)
        g_wordBgTransparency = networkTool->stringToint(store().getString(key::boxOpacity));
}

void saveBoxOpacity() {
    store().setInt(key::boxOpacityStatus, opacitySaved);
    store().setString(key::boxOpacity, std::to_string(g_wordBgTransparency));
    store().flush();
}

std::string boxOpacityText() {
    return std::to_string(g_wordBgTransparency) + "%";
}

std::uint8_t boxOpacityByte() {
    // Clamping comes first, so that a stored number out of range can't wrap in the byte.
    // Multiplying before dividing keeps the precision: 50 gives 12750 / 100 = 127.
    return static_cast<std::uint8_t>(std::clamp(g_wordBgTransparency, 0, 100) * 255 / 100);
}

void addOpacitySlider(Node& popup, float height) {
    addSprite(popup, commonArt("story_setting_bar.png"), at(0.5f, height), 10)->tag = tagSliderBar;
    Sprite* thumb = addSprite(popup, languageArt("story_setting_btn.png"), at(0.5f, height), 11);
    thumb->tag = tagSliderThumb;

    // Needs the bar added above. On the track from 296 to 704, 50 % puts the thumb at 296 + 200 =
    // 496.
    const Track track = trackOf(popup);
    const float x = track.left + static_cast<float>(g_wordBgTransparency) * track.travel() / 100;
    // Whatever was stored, the thumb stays within reach.
    thumb->position.x = std::clamp(x, track.left, track.right);
}

bool isOnThumb(const Node& popup, Vec2 location) {
    const Node& thumb = *popup.child(tagSliderThumb);
    // The area is twice the thumb's size each way, which makes it easier to grab with a finger.
    return Rect::around(thumb.position, {2 * thumb.size().width, 2 * thumb.size().height}).encloses(location);
}

void dragThumb(Node& popup, float x, Label& percentLabel) {
    const Track track = trackOf(popup);
    // Moves beyond the bar are ignored. A bar of no width has a negative travel and stops here,
    // before the division.
    if (x <= track.left || x > track.right || track.travel() <= 0) return;
    // The exchange returns the old position, and the percentage is worked out from that: an old
    // 496 on this track gives 200 / 400 * 100 = 50, wherever the thumb goes now.
    const float before = std::exchange(popup.child(tagSliderThumb)->position.x, x);
    g_wordBgTransparency = static_cast<int>((before - track.left) / track.travel() * 100);
    percentLabel.text = boxOpacityText();
}

Label* addPlainLabel(Sprite& panel, std::string text, float fontSize, Vec2 fractions) {
    return addCentredLabel(panel, std::move(text), fileFont(plainFontFile, fontSize), windowSize().width,
                           panel.size().at(fractions.x, fractions.y), 11);
}

void addSpeedButtons(Sprite& panel, std::function<void()> onNormal, std::function<void()> onSlow,
                     std::function<void()> onFast) {
    // From left to right: normal, slow, fast, in the order of the parameters.
    const std::vector buttons{
        imageButton(languageArt("story_setting_normal.png"), panel.size().at(0.2f, 0.2f), std::move(onNormal)),
        imageButton(languageArt("story_setting_slow.png"), panel.size().at(0.5f, 0.2f), std::move(onSlow)),
        imageButton(languageArt("story_setting_fast.png"), panel.size().at(0.8f, 0.2f), std::move(onFast)),
    };
    addMenu(panel, buttons, 5);
}
