/*
 * Turns touches, the back key and the popups' close buttons into reading steps. touchBegan and
 * backChoiceCallback first check noChoicePending and the global popup flags, where true means
 * closed. Opening the quit popup stops the schedules, and closing a popup calls ReadNextLog to get
 * the dialogue going again.
 */
#include "reader/read_story.h"

#include "engine/text_input.h"
#include "reader/memories_layer.h"
#include "reader/quit_read_stroy_layer.h"
#include "reader/reading_place.h"
#include "reader/settings_controls.h"
#include "widgets/popups.h"

namespace {

constexpr float tapLockSeconds = 0.2f;

} // namespace

bool ReadStory::touchBegan(const Touch& touch) {
    if (!g_isColoseMemoriesLayer || !g_isColoseQuitLayer || !noChoicePending || tapLocked) return false;
    // A second tap within 0.2 seconds is refused, so a double tap doesn't complete a dialogue and
    // leave it in one go.
    tapLocked = true;
    run(engine::sequence({engine::delay(tapLockSeconds), engine::call(bound(&ReadStory::touchBeganUnclock))}));

    if (!g_isColoseSettingLayer) {
        sliderGrabbed = isOnThumb(*settingLayer, touch.location);
        return true;
    }
    // Spans the left 80% of the window's top, 0.6 of the bar's height deep: with a bar 200 high, a
    // touch in the top 120 units moves the menu.
    const Rect menuZone = Rect::between(at(0, 1) - menuBar->size().at(0, 0.6f), at(0.8f, 1));
    if (menuZone.encloses(touch.location)) {
        menuCloseOrOpen();
        return false;
    }
    g_readSpeedType = ReadMode::Normal;
    readToSpeed();
    return true;
}

void ReadStory::touchMoved(const Touch& touch) {
    if (g_isColoseSettingLayer || !sliderGrabbed) return;
    dragThumb(*settingLayer, touch.location.x, *transparencyLabel);
    applyBoxOpacity();
}

void ReadStory::touchEnded(const Touch&) {
    saveBoxOpacity();
}

void ReadStory::keyReleased(int keyCode) {
    logInfo("key released: ", keyCode);
    if (keyCode != engine::backKey) return;
    if (!g_isColoseSettingLayer)
        closeSettingLayerCallback();
    else if (!g_isColoseQuitLayer)
        closeQuitLayerCallback();
    else
        backChoiceCallback();
}

// Neither a popup nor a choice is up.
bool ReadStory::isUncovered() const {
    return g_isColoseSettingLayer && g_isColoseQuitLayer && g_isColoseMemoriesLayer && noChoicePending;
}

void ReadStory::backChoiceCallback() {
    if (!isUncovered()) return;
    unscheduleAll();
    g_readSpeedType = ReadMode::Normal;
    saveReadingPlace();
    g_isColoseQuitLayer = false;
    bringIntoView(*quitLayer);
}

void ReadStory::closeSettingLayerCallback() {
    ReadNextLog();
    g_isColoseSettingLayer = true;
    park(*settingLayer);
    engine::keyboard().hide();
}

void ReadStory::closeMemorLayerCallback() {
    ReadNextLog();
    g_isColoseMemoriesLayer = true;
    park(*memoriesLayer);
    engine::keyboard().hide();
}

void ReadStory::closeQuitLayerCallback() {
    // backChoiceCallback has unscheduled everything, so a dialogue caught halfway is shown whole
    // here; a complete one gives way to the next line.
    ReadNextLog();
    g_isColoseQuitLayer = true;
    park(*quitLayer);
}
