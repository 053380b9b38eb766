// Plays any bytes as a script, with taps, answers and the reading modes.

#include "app/globals.h"
#include "drive/scratch_session.h"

constexpr int runsPerLaunch = 500;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // A launch costs as much as many scripts, so the language, which decides how lines are split, changes seldom.
    static auto* launched = new std::optional<drive::Session>();
    static int runs = 0;
    if (runs++ % runsPerLaunch == 0) {
        launched->reset();
        desktop::Options options = drive::scratchOptions("script");
        options.environment.language = runs / runsPerLaunch % 2 ? engine::Language::Chinese : engine::Language::English;
        launched->emplace(options);
    }
    drive::Session& session = **launched;
    session.takeEvents();
    drive::replacePrologue(SYSTEM_LANGUAGE, {data, size});

    G_isPrologue = isFirst = true;
    g_readSpeedType = size % 3 ? ReadMode::Normal : ReadMode::FastForward;
    session.open("ReadStory");
    for (int taps = 0; taps < 12 && session.sceneName() == "ReadStory"; ++taps) {
        const engine::Vec2 onAnAnswer = engine::director().windowSize().at(0.5f, 0.7f - 0.2f * (taps % 3));
        session.runFrames(15);
        engine::director().touchDown(onAnAnswer);
        engine::director().touchUp(onAnAnswer);
    }
    return 0;
}
