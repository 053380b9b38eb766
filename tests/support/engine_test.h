/*
 * Runs the engine against an offscreen screen and a recording speaker, so that a test can step
 * frames, send touches and read back the pixels. The constructor shows an empty scene, and from
 * then on frames, touches and drawing all go through engine::director(). The callbacks made here
 * write into the fixture's own lists and trace, so they must not be called after it has gone.
 */
#pragma once

#include "desktop/offscreen.h"
#include "drive/recording_speaker.h"
#include "engine/director.h"
#include "engine/runtime.h"
#include "support/build_folder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

// The engine without the app: an empty scene on a screen of 400 by 300, whose pixels are its design units.
class EngineTest : public testing::Test {
protected:
    static constexpr int screenWidth = 400;
    static constexpr int screenHeight = 300;

    explicit EngineTest(engine::Language language = engine::Language::English)
        : runtime({language, packagedResources, folder / "", ""}, screen, speaker) {
        runtime.onMissing = [this](const std::string& path) { missing.push_back(path); };
        engine::director().createView("test");
        engine::director().showAtOnce(scene);
    }

    static void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            engine::director().runFrame();
    }
    static void tap(engine::Vec2 location) { drag(location, location); }
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::director().touchDown(from);
        if (to != from) engine::director().touchMove(to);
        engine::director().touchUp(to);
    }

    // What the screen shows now, y up.
    engine::Color colorAt(int x, int y) {
        engine::director().draw();
        // The screen's rows count from the top, so y 0 reads row 299.
        return screen.colorAt(x, screenHeight - 1 - y);
    }
    std::vector<engine::Color> pixels() {
        engine::director().draw();
        std::vector<engine::Color> all;
        // Row by row from the top, unlike colorAt: index 401 is x 1 in the second row.
        for (int index = 0; index < screenWidth * screenHeight; ++index)
            all.push_back(screen.colorAt(index % screenWidth, index / screenWidth));
        return all;
    }

    // Callbacks leave their names in the trace, and the test reads them off.
    std::function<void()> noting(const std::string& name) {
        // Noting "a" and then "b" leaves "a b".
        return [this, name] { trace += trace.empty() ? name : " " + name; };
    }
    std::string takeTrace() { return std::exchange(trace, ""); }

    TempFolder folder;
    std::vector<drive::Event> sounds;
    std::vector<std::string> missing;
    desktop::Offscreen screen{{screenWidth, screenHeight}};
    drive::RecordingSpeaker speaker{sounds};
    // Declared after the folder, screen and speaker that it is given, so that it is made after
    // them and destroyed before them.
    engine::Runtime runtime;
    engine::Handle<engine::Scene> scene = engine::make<engine::Scene>();

private:
    std::string trace;
};
