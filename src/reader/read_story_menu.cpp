#include "reader/read_story.h"

#include "reader/script_text.h"

namespace {

constexpr float slideSeconds = 0.2f;
// The pace of fast-forward and rewind.
constexpr float stepSeconds = 0.2f;

} // namespace

Handle<Sprite> ReadStory::createMenu() {
    auto bar = make<Sprite>(languageArt("story_set_bg.png"));
    bar->tag = tagMenuBar;
    const Size barSize = bar->size();
    const auto inRow = [&](float x) { return barSize.at(x, 1) - Vec2{0, phoneOrTablet(40.0f, 60.0f)}; };
    const Vec2 toggle = barSize.at(phoneOrTablet(0.478f, 0.485f), 0.25f);
    const auto tab = button(languageArt("story_set_sanjiao.png"), toggle, &ReadStory::closeOropenCallback);
    tab->opacity = 100;

    const std::vector buttons{
        button(commonArt("story_fast_forward.png"), inRow(0.6f), &ReadStory::fastCallback),
        button(languageArt("story_set_rewind.png"), inRow(0.15f), &ReadStory::slowCallback),
        button(languageArt("story_pause.png"), inRow(0.4f), &ReadStory::normalCallback),
        button(languageArt("story_set.png"), inRow(0.85f), &ReadStory::settingCallback),
        tab,
        button(languageArt("story_set_arrow.png"), toggle, &ReadStory::closeOropenCallback),
    };
    addMenu(*bar, buttons, 3);
    return bar;
}

void ReadStory::closeOropenCallback() {
    if (isUncovered()) menuCloseOrOpen();
}

void ReadStory::menuCloseOrOpen() {
    if (std::exchange(menuMoving, true)) return;
    menuClosed = !menuClosed;
    const float height = menuClosed ? phoneOrTablet(1.02f, 1.01f) : phoneOrTablet(0.9f, 0.92f);
    menuBar->run(engine::sequence(
        {engine::moveTo(slideSeconds, at(0.5f, height)), engine::call(bound(&ReadStory::menuIsMove))}));
}

void ReadStory::slowCallback() {
    readOnIn(ReadMode::Rewind);
}

void ReadStory::normalCallback() {
    if (!isUncovered()) return;
    g_readSpeedType = ReadMode::Normal;
    readToSpeed();
}

void ReadStory::fastCallback() {
    readOnIn(ReadMode::FastForward);
}

// Reads once in the old mode, then starts the steps of the new one.
void ReadStory::readOnIn(ReadMode mode) {
    if (!isUncovered()) return;
    ReadNextLog();
    ReadStory* reader = activeReader();
    if (!reader) return;

    g_readSpeedType = mode;
    // Rewinding keeps the answer given; while there is none, it goes back along the lines of answer A.
    if (mode == ReadMode::Rewind && g_theSelectBranch == noBranch) g_theSelectBranch = branchA;
    reader->unscheduleAll();
    // After a choice, it is the answer that starts them.
    if (reader->noChoicePending) reader->readToSpeed();
}

// This reader or the one rebuilt from it; null once the chapter is over.
ReadStory* ReadStory::activeReader() {
    return nextScene ? dynamic_cast<ReadStory*>(nextScene->children().front().get()) : this;
}

void ReadStory::readToSpeed() {
    switch (g_readSpeedType) {
    case ReadMode::Normal:
        unscheduleAll();
        ReadNextLog();
        break;
    case ReadMode::FastForward: scheduleSteps(); break;
    case ReadMode::Rewind:
        unscheduleAll();
        scheduleSteps();
        break;
    }
}

// A new reader, also one rebuilt in fast-forward or rewind, shows its line at once, so that no frame shows the stage
// bare; the steps of the mode follow at their pace.
void ReadStory::readFirstLine() {
    g_readSpeedType == ReadMode::Rewind ? scheduleSlow() : ReadNextLog();
    // After a choice, it is the answer that starts them.
    if (noChoicePending) scheduleSteps();
}

void ReadStory::scheduleSteps() {
    if (g_readSpeedType == ReadMode::FastForward) scheduleEvery(stepSeconds, &ReadStory::scheduleFast);
    if (g_readSpeedType == ReadMode::Rewind) scheduleEvery(stepSeconds, &ReadStory::scheduleSlow);
}

void ReadStory::scheduleFast() {
    ReadNextLog();
}

void ReadStory::scheduleSlow() {
    if (g_logCount == 0) {
        g_readSpeedType = ReadMode::Normal;
        unscheduleAll();
        g_theSelectBranch = noBranch;
    }
    ReadNextLog();
}
