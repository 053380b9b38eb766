// What can be measured without a window, drawn by the software renderer at 1334 by 750.

#include "app/globals.h"
#include "app/store_keys.h"
#include "drive/scratch_session.h"
#include "engine/store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>

namespace {

using engine::director;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double mebibytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Reads as a player does, drawing every frame, and sorts the frames' times by what happened in them.
class Player {
public:
    Player() { engine::store().setInt(key::readerVisits, 5); }

    // In milliseconds.
    std::vector<double> revealFrames, sceneChanges, taps;

    void readWholeStory() {
        currentSelectCharacter = currentSelectChapter = 0;
        session.open("NextChapterLoading");
        for (int scripts = 0; scripts < 6; ++scripts) {
            // These close the rating popup, start a chapter and pick an ending, whichever is there.
            for (const char* picture : {"cloose_btn.png", "ok_btn.png", scripts % 2 ? "ending2.png" : "ending1.png"})
                tapButton(picture);
            while (session.sceneName() == "ReadStory")
                readLine(200);
        }
    }

    // The tap lands where the first answer of a choice is.
    void readLine(int waitFrames) {
        for (int count = 0; count < waitFrames; ++count)
            frame();
        frame(director().windowSize().at(0.5f, 0.7f));
    }

    drive::Session session{drive::scratchOptions("bench")};

private:
    void tapButton(const std::string& picture) {
        while (director().isChangingScene())
            frame();
        if (session.sceneName() == "ReadStory") return;
        for (const drive::Sight& sight : session.look()) {
            if (sight.picture.ends_with(picture)) return frame(sight.seen.centre());
        }
    }

    void frame(std::optional<Vec2> tap = {}) {
        const auto* sceneBefore = director().runningScene();
        const auto start = Clock::now();
        if (tap) {
            director().touchDown(*tap);
            director().touchUp(*tap);
        }
        director().runFrame();
        const bool drew = director().draw();
        const double time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

        // A change costs the frame that makes the new scene, and the slowest of its fade, which first draws it.
        if (director().runningScene() != sceneBefore) {
            makingTime = time;
            sceneChanges.push_back(time);
        } else if (director().inTransition()) {
            sceneChanges.back() = std::max(sceneChanges.back(), makingTime + time);
        } else if (tap) {
            taps.push_back(time);
        } else if (drew) {
            revealFrames.push_back(time);
        }
if(time>14&&getenv("SLOW"))printf("%.0f %s tap=%d trans=%d\n",time,session.sceneName().c_str(),!!tap,director().inTransition());//DBG
        session.takeEvents();
    }

    double makingTime = 0;
};

void wholeStory(benchmark::State& state) {
    Player player;
    for ([[maybe_unused]] auto once : state)
        player.readWholeStory();
    state.counters["reveal frame p99 ms"] = percentile(player.revealFrames, 0.99);
    state.counters["scene change median ms"] = percentile(player.sceneChanges, 0.5);
    state.counters["scene change max ms"] = percentile(player.sceneChanges, 1);
}
BENCHMARK(wholeStory)->Iterations(1)->Unit(benchmark::kSecond);

void storyTenTimes(benchmark::State& state) {
    Player player;
    std::vector<double> heap;
    for ([[maybe_unused]] auto reading : state) {
        player.readWholeStory();
        player.revealFrames.clear();
        player.sceneChanges.clear();
        player.taps.clear();
        heap.push_back(mebibytesInUse());
    }
    state.counters["heap after first MiB"] = heap.front();
    state.counters["heap after tenth MiB"] = heap.back();
}
BENCHMARK(storyTenTimes)->Iterations(10)->Unit(benchmark::kSecond);

// Taps through the last lines of a script, where any search back from the line would cost most.
void tapInScriptOf(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    std::string script = "[";
    for (int line = 0; line < lines; ++line) {
        script += R"({"Background_Pic":")" + std::string(line == 0 ? "cafe.jpg" : "null") +
                  R"(","Character_Pic":"renzo_calm.png","Character":"Renzo","Background_Music":"null",)"
                  R"("Effect_Sound":"null","Dialogue":"This is line )" +
                  std::to_string(line % 100) + ".\"},";
    }
    Player player;
    drive::replacePrologue(SYSTEM_LANGUAGE, script + "{}]");
    G_isPrologue = true;
    player.session.open("ReadStory");
    g_logCount = lines - 95;
    for ([[maybe_unused]] auto tap : state)
        player.readLine(40);
    state.counters["tap median ms"] = percentile(player.taps, 0.5);
}
BENCHMARK(tapInScriptOf)->Arg(100)->Arg(100'000)->Iterations(90)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
