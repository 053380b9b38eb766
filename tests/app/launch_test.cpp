/*
 * Launches the whole app to check how the screen's shape picks one of two layouts, and what going
 * to the background and coming back do to frames, sound, stored values and the keyboard.
 */
#include "engine/text_input.h"
#include "profile/name_setting.h"
#include "support/app_test.h"

namespace {

using Launch = AppTest;

TEST_F(Launch, TheScreensShapePicksTheLayout) {
    // The limit lies at a width of 1.4 times the height: 1400 by 1000 is still a tablet, 1401 by
    // 1000 is not. An upright 750 by 1334 falls below it too.
    const std::pair<Size, bool> screens[] = {
        {{1024, 768}, true},   {{1400, 1000}, true}, {{750, 1334}, true},
        {{1401, 1000}, false}, {{1280, 800}, false}, {{2000, 1000}, false},
    };
    for (const auto& [screen, tablet] : screens) {
        launch({.screen = screen});
        EXPECT_EQ(windowSize(), (tablet ? Size{2048, 1536} : Size{1334, 750})) << screen.width;
        EXPECT_EQ(SYSTEM_UI, tablet ? "ui_pad/" : "ui/") << screen.width;
        EXPECT_EQ(sceneName(), "StartupScene");
    }
}

TEST_F(Launch, TheBackgroundStopsTimeAndSoundAndFlushesAndTheReturnHidesTheKeyboard) {
    launch();
    open<NameSetting>();
    tap(pictures("name_input_box.png").at(0).seen.centre());
    // Without a focused box, the check for a hidden keyboard at the end would prove nothing.
    ASSERT_NE(engine::keyboard().target(), nullptr);
    store().setInt("unflushed", 1);
    const auto frame = director().frameNumber();

    session->enterBackground();
    frames(10);
    EXPECT_EQ(director().frameNumber(), frame);
    EXPECT_TRUE(session->isSoundPaused());
    EXPECT_TRUE(store().isFlushed());

    session->enterForeground();
    frames(10);
    EXPECT_EQ(director().frameNumber(), frame + 10);
    EXPECT_FALSE(session->isSoundPaused());
    EXPECT_EQ(engine::keyboard().target(), nullptr);

    // This value is set with no trip to the background after it, so the relaunch itself must keep
    // it.
    store().setInt("unflushed", 2);
    launch();
    EXPECT_EQ(store().getInt("unflushed"), 2);
}

} // namespace
