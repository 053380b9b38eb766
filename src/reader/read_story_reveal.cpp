#include "reader/read_story.h"

#include <algorithm>

namespace {

// A reveal runs this far past the end of its line.
constexpr float revealMargin = 100;
constexpr float windowHeight = 100;
// Line 1 makes room for a second.
constexpr float twoLineLift = 8;
constexpr int lastHintFrame = 3;

// A window that shows the first `reveal` units of a line, and all of it once the reveal is finished.
Handle<engine::Clip> revealWindow(Handle<Label> text, float reveal, bool finished, float leftHeight) {
    const float width = finished ? std::max(reveal, text->size().width + revealMargin) : reveal;
    auto window = make<engine::Clip>(engine::Polygon{{0, 0}, {0, leftHeight}, {width, windowHeight}, {width, 0}});
    window->add(std::move(text), 10)->anchor = lowerLeft;
    return window;
}

std::string hintPicture(int frame) {
    return languageArt("point_" + std::to_string(frame) + ".png");
}

} // namespace

void ReadStory::startReveal() {
    scheduleEveryFrame(&ReadStory::scheduleAnimation_1);
    firstLineReveal = secondLineReveal = 0;
}

void ReadStory::finishReveal() {
    firstLineReveal = firstLineWidth + revealMargin;
    scheduleAnimation_1();
    secondLineReveal = secondLineWidth + revealMargin;
    scheduleAnimation_2();

    unschedule(&ReadStory::scheduleAnimation_1);
    unschedule(&ReadStory::scheduleAnimation_2);
    firstLineWidth = secondLineWidth = noReveal;
    secondLineText.clear();
}

void ReadStory::scheduleAnimation_1() {
    if (stopRevealBeyondScript(firstLineWidth)) return;
    removeChild(tagFirstLine);
    removeChild(tagSecondLine);

    firstLineReveal += static_cast<float>(g_readSpeed);
    const bool finished = firstLineReveal >= firstLineWidth + revealMargin;
    const auto text = showCharacterDalog(firstLineText);
    text->position.y = secondLineText.empty() ? 0 : twoLineLift;
    // In a window 750 high this is 100, which makes the clip a rectangle; other heights slope its
    // top edge.
    const float leftHeight = windowHeight * windowSize().height / 750;
    add(revealWindow(text, firstLineReveal, finished, leftHeight), 10, tagFirstLine)->position =
        at(dialogueLeft, 0.06f);
    if (!finished) return;

    unschedule(&ReadStory::scheduleAnimation_1);
    if (secondLineText.empty())
        pointRunAction();
    else
        scheduleEveryFrame(&ReadStory::scheduleAnimation_2);
    firstLineWidth = noReveal;
}

void ReadStory::scheduleAnimation_2() {
    if (stopRevealBeyondScript(secondLineWidth)) return;
    removeChild(tagSecondLine);

    secondLineReveal += static_cast<float>(g_readSpeed);
    const bool finished = secondLineReveal >= secondLineWidth + revealMargin;
    const auto window = revealWindow(showCharacterDalog(secondLineText), secondLineReveal, finished, windowHeight);
    add(window, 10, tagSecondLine)->position = at(dialogueLeft, 0.015f);
    if (!finished) return;

    unschedule(&ReadStory::scheduleAnimation_2);
    secondLineWidth = noReveal;
    secondLineText.clear();
    pointRunAction();
    if (namesBackground(scriptLines->line(g_logCount).background)) rebuildForNewBackground();
}

// Guards the use of g_logCount as an index into the script. On true the caller must return at
// once, as everything is unscheduled already.
bool ReadStory::stopRevealBeyondScript(float& lineWidth) {
    if (g_logCount < scriptLines->size()) return false;
    unscheduleAll();
    lineWidth = noReveal;
    secondLineText.clear();
    return true;
}

void ReadStory::playerHintAni() {
    scheduleEvery(0.5f, &ReadStory::hintAnimation);
    hintFrame = 0;
}

void ReadStory::stopHintAni() {
    hintFrame = 0;
    hintSprite->setPicture(hintPicture(0));
}

void ReadStory::hintAnimation() {
    // The pictures run 0, 1, 2, 3, 1, 2, 3: the increment leaves 4 after the last one, and picture
    // 0 comes back just after a reset.
    if (hintFrame > lastHintFrame) hintFrame = 1;
    hintSprite->setPicture(hintPicture(hintFrame++));
}
