/*
 * Answers the host's life-cycle calls for the game. The launch sorts the screen by its shape into
 * a design size and a resource folder, makes a view if there is none, and starts the first scene.
 * Going to the background stops animation and sounds, and returning starts both again.
 */
#include "app/game_application.h"

#include "engine/audio.h"
#include "platform/android_equipment_tool.h"
#include "resources/pack_layout.h"
#include "shell/startup_scene.h"

namespace {

constexpr Size padDesignSize{2048, 1536};
constexpr Size phoneDesignSize{1334, 750};

} // namespace

std::unique_ptr<engine::Application> createApplication() {
    logInfo("creating the application");
    return std::make_unique<GameApplication>();
}

void GameApplication::chooseSurfaceFormat() {
    director().setSurfaceFormat({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::launched() {
    // Divided in single precision and compared in double, which makes a screen of exactly 7:5 a tablet.
    const double ratio = windowSize().width / windowSize().height;
    Size designSize = phoneDesignSize;
    // A screen of 1024x768 gives about 1.33 and counts as a tablet. One of 1334x750 gives about
    // 1.78, enters neither branch, and so keeps the phone size and the folder that SYSTEM_UI
    // already names.
    if (ratio < 1.4) {
        designSize = padDesignSize;
        SYSTEM_UI = "ui_pad/";
        logInfo("ipad+++++++++++++++++++++++++++++++++++++");
    } else if (ratio < 1.7) {
        SYSTEM_UI = "ui/";
        logInfo("iphone+++++++++++++++++++++++++++++++++++");
    }

    tidyOwnFiles();
    if (!director().hasView()) director().createView(APPLE_NAME);
    director().setFrameInterval(1.0f / 60);
    director().setDesignSize(designSize);
    director().replaceScene(StartupScene::createScene());
    return true;
}

void GameApplication::enteredBackground() {
    director().stopAnimation();
    engine::pauseAllSounds();
    logInfo("进入后台");
}

void GameApplication::enteredForeground() {
    director().startAnimation();
    engine::resumeAllSounds();
    logInfo("后台恢复");
    logInfo("隐藏键盘");
    androidEquipmentTool->hindkeybraod();
}
