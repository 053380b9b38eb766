/*
 * Drives the app with random taps, drags, typing, server faults and trips to the background, then
 * demands that a home menu which still works can be reached. Each seed plays up to six sittings of
 * 150 steps. step() makes one weighted move and perhaps lets time pass; findWayHome() then uses
 * plain buttons and the back key. Choices are drawn from one generator, so an added or removed
 * draw changes everything that follows it for a given seed.
 */
#include "engine/text_input.h"
#include "support/app_test.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <random>

namespace {

constexpr int stepsInASitting = 150;
constexpr int mostStepsHome = 400;

// An unset variable gives the fallback, but text without a leading number gives 0, since atoi
// reports no error.
int numberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Does anything that a player could, and must always find the way back to a home menu that works. A seed gives the
// same run each time. CORVANE_FIRST_SEED and CORVANE_SEEDS choose others, and more of them.
class RandomPlayer : public AppTest, public testing::WithParamInterface<int> {
protected:
    // The limit must not be 0, so oneOf() needs at least one choice. A plain remainder also gives
    // the same numbers with every standard library, which the standard's distributions do not
    // promise.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }
    template <class T>
    T oneOf(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }
    Vec2 anywhere() {
        // Fractions run from 0 to 0.999, in steps of a thousandth.
        const float x = static_cast<float>(below(1000)) / 1000, y = static_cast<float>(below(1000)) / 1000;
        // The strip and the menu bar lie along the edges.
        return at(x, oneOf<float>({y, y, y, 0.05f, 0.98f}));
    }

    void start() {
        // The shapes 1.78, 1.33 and 1.6 make the second a tablet and the others phones.
        const auto screen = oneOf<Size>({{667, 375}, {512, 384}, {640, 400}});
        const auto language = oneOf<Language>({Language::English, Language::French, Language::Japanese,
                                               Language::Korean, Language::Chinese, Language::Other});
        launch({.screen = screen, .language = language, .server = server.origin()});
    }

    void tapAnyButton() {
        std::vector<drive::Sight> buttons = session->look();
        std::erase_if(buttons, [](const drive::Sight& sight) { return !sight.isEnabledButton; });
        // With no enabled button in sight, any point will do.
        const Vec2 place = buttons.empty() ? anywhere() : oneOf(buttons).seen.centre();
        director().touchDown(place);
        director().touchUp(place);
    }

    void typeAnything() {
        // Among the texts are a space, a mail address, form separators, bytes that are not valid
        // UTF-8, a lone line break and 3000 letters.
        engine::keyboard().type(oneOf<std::string>({"Ada", "花子さくら", " ", "a@b.example", "[NAME]", "a&userid=1",
                                                    "\xFF\xE8", "\n", "AB7", std::string(3000, 'W')}));
    }

    void switchServer() {
        // 0 cuts the server off and 1 makes it answer with something useless; 2 and 3 restore it,
        // so half of the switches lead back to normal.
        switch (below(4)) {
        case 0: return server.cutOff("/");
        case 1: return server.answer("/", oneOf<std::string>({"", "<html>", "[]", R"({"code":"500"})", "{}"}));
        default: return server.answerNormally("/");
        }
    }

    void step() {
        // The weights add up to 92, so a button is tapped in 30 of 92 moves. Touches go down, move
        // and up independently, which also yields a release without a press. Returning to the
        // foreground weighs six times as much as leaving it, because frames stand still in the
        // background.
        const std::vector<std::pair<int, std::function<void()>>> weightedMoves{
            {30, [this] { tapAnyButton(); }},
            {20, [this] { tap(anywhere()); }},
            {4, [this] { director().touchDown(anywhere()); }},
            {4, [this] { director().touchMove(anywhere()); }},
            {4, [this] { director().touchUp(anywhere()); }},
            {6, [this] { drag(anywhere(), at(0.3f, 0.05f)); }},
            {4, [] { director().releaseKey(engine::backKey); }},
            {6, [this] { typeAnything(); }},
            {1, [] { engine::keyboard().backspace(); }},
            {1, [] { engine::keyboard().pressReturn(); }},
            {1, [this] { session->enterBackground(); }},
            {6, [this] { session->enterForeground(); }},
            {2, [this] { switchServer(); }},
            {3, [] { director().draw(); }},
        };
        // Each move's index is entered as often as its weight, so an even draw from the lots is a
        // weighted draw of moves.
        std::vector<std::size_t> lots;
        for (std::size_t move = 0; move < weightedMoves.size(); ++move)
            lots.insert(lots.end(), weightedMoves[move].first, move);
        weightedMoves[oneOf(lots)].second();

        // Moves can share a frame, as they do in a window.
        if (const int pause = oneOf<int>({0, 1, 1, 15, 15, 40, 130})) {
            session->settle();
            frames(pause - 1);
        }
    }

    // By fair means only: the way home must not depend on luck with the server.
    bool findWayHome() {
        // The last sitting may have ended in the background, where no frame would run.
        session->enterForeground();
        for (int attempt = 0; attempt < mostStepsHome; ++attempt) {
            session->settle();
            seconds(1);
            if (sceneName() == "Home" && !director().isChangingScene() && showsPicture("home_setting.png")) {
                tapButton("home_setting.png");
                // Being at home is not enough: the settings button must also open its scene, which
                // shows that the menu still reacts.
                if (sceneName() == "SettingScene") return true;
            }
            // One attempt in four goes back, the others tap a button, so neither way alone can
            // keep the search in a circle.
            below(4) == 0 ? back() : tapAnyButton();
            engine::keyboard().type("A");
        }
        return false;
    }

    TestServer server;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlayer, BreaksNothingAndIsNeverStuck) {
    start();
    for (int sitting = 0; sitting < 6; ++sitting) {
        for (int count = 0; count < stepsInASitting; ++count)
            step();
        ASSERT_THAT(missingResources(), testing::IsEmpty());
        // Ending the app wherever it stands is a player's move too.
        if (below(4) == 0) {
            // A relaunch replaces the search for home, and the next sitting goes on from the
            // start-up scene.
            start();
            continue;
        }
        ASSERT_TRUE(findWayHome()) << "stuck in " << sceneName() << " after sitting " << sitting;
        // The search ends in the settings scene. One time in four the next sitting begins in one
        // of these scenes instead of going back from there.
        if (below(4) == 0)
            session->open(oneOf<std::string>({"TransferData", "InviteScene", "LoadingDownload"}));
        else
            back();
    }
}

// Must stay above the instantiation, which reads it: within one source file, such variables are
// initialised in order.
const int firstSeed = numberFromEnvironment("CORVANE_FIRST_SEED", 0);
// By default the seeds are 0 to 11; a first seed of 100 with 5 seeds runs 100 to 104. The tests
// are named after their seeds, so a failed one can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer,
                         testing::Range(firstSeed, firstSeed + numberFromEnvironment("CORVANE_SEEDS", 12)),
                         testing::PrintToStringParamName());

} // namespace
