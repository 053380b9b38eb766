// What can be measured without a window, drawn by the software renderer at 1334 by 750.

#include "app/globals.h"
#include "app/store_keys.h"
#include "drive/scratch_session.h"
#include "engine/html/page.h"
#include "engine/store.h"
#include "engine/web_view.h"
#include "server/listener.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using engine::director;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double coreSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

double mebibytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Reads as a player does, drawing every frame, and sorts the frames' times by what happened in them.
class Player {
public:
    // A returning player, who is spared the name scene and the tutorials. Requests to the app's servers go to
    // `serverOrigin`.
    explicit Player(const std::string& serverOrigin = "") : session(optionsWith(serverOrigin)) {
        for (const char* name : {key::firstName, key::lastName})
            engine::store().setString(name, "Ada");
        for (const char* visits : {key::homeVisits, key::chooserVisits, key::readerVisits})
            engine::store().setInt(visits, 5);
        director().draw();
        tapButton("start_btn.png");
    }

    // In milliseconds.
    std::vector<double> revealFrames, sceneChanges, taps;

    void readWholeStory() {
        engine::store().setInt("Renzo Kagami", 1);
        tapButton("home_choose_story.png");
        tapButton("choose_chapter_btn.png");
        for (const char* next :
             {"ok_btn.png", "ok_btn.png", "ok_btn.png", "ending1.png", "ending2.png", "back_btn.png"}) {
            while (session.sceneName() != "NextChapterLoading")
                readLine(200);
            // The rating popup, if it is there.
            tapButton("cloose_btn.png");
            tapButton(next);
        }
    }

    // Each line has that dialogue and its number; `background` names the picture of a line.
    void openScript(int lines, const std::string& dialogue, const std::function<std::string(int)>& background) {
        std::string script = "[";
        for (int line = 0; line < lines; ++line) {
            script += R"({"Character_Pic":"renzo_calm.png","Character":"Renzo","Background_Music":"null",)"
                      R"("Effect_Sound":"null","Background_Pic":")" +
                      background(line) + R"(","Dialogue":")" + dialogue + std::to_string(line % 100) + "\"},";
        }
        drive::replacePrologue(SYSTEM_LANGUAGE, script + "{}]");
        G_isPrologue = true;
        session.open("ReadStory");
        sceneChanges.clear();
    }

    // From the tap on the privacy button until the page is on screen, in frames paced as on a display: the longest
    // of them and the whole time, in milliseconds.
    std::pair<double, double> openPrivacyPage() {
        const auto step =
            std::chrono::round<Clock::duration>(std::chrono::duration<double>(director().frameInterval()));
        const auto tapped = Clock::now();
        tapButton("home_privacy_policy.png");
        double longest = 0;
        for (auto due = Clock::now(); !isPageShown() && millisecondsSince(tapped) < pageTimeoutMilliseconds;) {
            std::this_thread::sleep_until(due += step);
            const auto start = Clock::now();
            director().runFrame();
            director().draw();
            longest = std::max(longest, millisecondsSince(start));
        }
        const double whole = millisecondsSince(tapped);
        tapButton("web_close.png");
        return {longest, whole};
    }

    // The share of a core that the whole process spends while the privacy page is open that long, in frames paced as
    // on a display.
    double corePrivacyPageKeepsBusy(double seconds) {
        const auto step =
            std::chrono::round<Clock::duration>(std::chrono::duration<double>(director().frameInterval()));
        tapButton("home_privacy_policy.png");
        const auto opened = Clock::now();
        const double coreBefore = coreSeconds();
        for (auto due = opened; millisecondsSince(opened) < seconds * 1000;) {
            std::this_thread::sleep_until(due += step);
            director().runFrame();
            director().draw();
        }
        const double share = (coreSeconds() - coreBefore) / (millisecondsSince(opened) / 1000);
        tapButton("web_close.png");
        return share;
    }

    // The tap lands where the first answer of a choice is.
    void readLine(int waitFrames) {
        for (int count = 0; count < waitFrames; ++count)
            frame();
        frame(director().windowSize().at(0.5f, 0.7f));
    }

    drive::Session session;

private:
    static constexpr double pageTimeoutMilliseconds = 30'000;

    static desktop::Options optionsWith(const std::string& serverOrigin) {
        desktop::Options options = drive::scratchOptions("bench");
        options.environment.serverOrigin = serverOrigin;
        return options;
    }

    static const engine::WebView* webViewIn(const engine::Node& node) {
        if (const auto* view = dynamic_cast<const engine::WebView*>(&node)) return view;
        for (const auto& child : node.children()) {
            if (const auto* found = webViewIn(*child)) return found;
        }
        return nullptr;
    }

    static bool isPageShown() {
        const engine::WebView* view = webViewIn(*director().runningScene());
        return view && view->isShown();
    }

    void tapButton(const std::string& picture) {
        while (director().isChangingScene())
            frame();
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

// A dialogue of two rows before a new background makes the reader build itself anew.
void rebuilds(benchmark::State& state) {
    Player player;
    const std::array backgrounds{"cafe.jpg", "harbour.jpg", "workshop.jpg", "rooftop.jpg", "festival.jpg"};
    player.openScript(1000, "A line that is long enough to need a second row of the dialogue box, and is number ",
                      [&](int line) { return backgrounds[line % backgrounds.size()]; });
    for ([[maybe_unused]] auto once : state) {
        while (player.sceneChanges.size() < 20)
            player.readLine(200);
    }
    state.counters["rebuild median ms"] = percentile(player.sceneChanges, 0.5);
    state.counters["rebuild max ms"] = percentile(player.sceneChanges, 1);
}
BENCHMARK(rebuilds)->Iterations(1)->Unit(benchmark::kSecond);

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
    Player player;
    player.openScript(lines, "This is line ", [](int line) { return line == 0 ? "cafe.jpg" : "null"; });
    g_logCount = lines - 95;
    for ([[maybe_unused]] auto tap : state)
        player.readLine(40);
    state.counters["tap median ms"] = percentile(player.taps, 0.5);
}
BENCHMARK(tapInScriptOf)->Arg(100)->Arg(100'000)->Iterations(90)->Unit(benchmark::kMillisecond);

// Some 200 KB of headings, paragraphs and lists, as long as the longest legal texts.
std::string longLegalPage() {
    const std::string sentence = "The data that the service keeps about a <b>player</b> are named here, with how long "
                                 "they are kept and <a href=\"#rights\">the rights</a> that the player has over them. ";
    std::string page = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Terms</title>"
                       "<style>h2 { color: #7a1f9e } li { margin-bottom: 0.3em }</style></head><body><h1>Terms</h1>";
    for (int section = 1; page.size() < 200'000; ++section) {
        page += "<h2>Section " + std::to_string(section) + "</h2>";
        for (int paragraph = 0; paragraph < 4; ++paragraph) {
            page += "<p>";
            for (int count = 0; count < 4; ++count)
                page += sentence;
            page += "</p>";
        }
        page += "<ul><li>" + sentence + "</li><li>" + sentence + "</li><li>" + sentence + "</li></ul>";
    }
    return page + "</body></html>";
}

// The same policy in a centred table, as many sites lay theirs out, each block on a line of its own as editors write
// them: the table's boxes are built around all of it.
std::string longLegalPageInATable() {
    std::string page = longLegalPage();
    constexpr std::string_view indent = "\n    ";
    for (const std::string_view block : {"<h2>", "<p>", "<ul>", "<li>", "</ul>"}) {
        for (auto at = page.find(block); at != page.npos; at = page.find(block, at + indent.size() + block.size()))
            page.insert(at, indent);
    }
    const std::string table = "<div style=\"display:table; margin:0 auto; max-width:50em\">";
    page.insert(page.find("<body>") + std::string_view("<body>").size(), table);
    page.insert(page.rfind("</body>"), "</div>\n");
    return page;
}

// The same policy inside the layout tables of an older site, four deep, each of which measures the cell inside it in
// several widths.
std::string longLegalPageInNestedTables() {
    std::string page = longLegalPage();
    std::string tables, ends;
    for (int table = 0; table < 4; ++table) {
        tables += "<table cellpadding=4><tr><td>";
        ends += "</td></tr></table>";
    }
    page.insert(page.find("<body>") + std::string_view("<body>").size(), tables);
    page.insert(page.rfind("</body>"), ends);
    return page;
}

// The page is laid out off the main thread, which should leave each frame short.
void showPrivacyPage(benchmark::State& state, const std::string& page) {
    const server::Listener server(0, [&page](const httplib::Request&, httplib::Response& response) {
        response.set_content(page, "text/html; charset=utf-8");
    });
    Player player(server.origin());
    std::vector<double> longest, whole;
    for ([[maybe_unused]] auto opening : state) {
        const auto [frame, shown] = player.openPrivacyPage();
        longest.push_back(frame);
        whole.push_back(shown);
    }
    state.counters["page KB"] = static_cast<double>(page.size()) / 1000;
    state.counters["longest frame ms"] = percentile(longest, 1);
    state.counters["tap to page shown median ms"] = percentile(whole, 0.5);
}

void longPrivacyPage(benchmark::State& state) {
    showPrivacyPage(state, longLegalPage());
}
BENCHMARK(longPrivacyPage)->Iterations(5)->Unit(benchmark::kSecond);

void longPrivacyPageInATable(benchmark::State& state) {
    showPrivacyPage(state, longLegalPageInATable());
}
BENCHMARK(longPrivacyPageInATable)->Iterations(5)->Unit(benchmark::kSecond);

void longPrivacyPageInNestedTables(benchmark::State& state) {
    showPrivacyPage(state, longLegalPageInNestedTables());
}
BENCHMARK(longPrivacyPageInNestedTables)->Iterations(5)->Unit(benchmark::kSecond);

// Some 230 KB of words in six nested tables, which the view refuses, and then again each time that it loads the page
// once more, a second later.
void refusedPrivacyPage(benchmark::State& state) {
    std::string page;
    for (int table = 0; table < 6; ++table)
        page += "<table><tr><td>";
    for (int word = 0; page.size() < 230'000; ++word)
        page += std::string(1, static_cast<char>('a' + word % 26)) + " ";
    const server::Listener server(0, [&page](const httplib::Request&, httplib::Response& response) {
        response.set_content(page, "text/html; charset=utf-8");
    });
    Player player(server.origin());
    std::vector<double> shares;
    for ([[maybe_unused]] auto opening : state)
        shares.push_back(player.corePrivacyPageKeepsBusy(10));
    state.counters["core busy while refused page open %"] = 100 * percentile(shares, 0.5);
}
BENCHMARK(refusedPrivacyPage)->Iterations(3)->Unit(benchmark::kSecond);

// A page of the tests' corpus of ordinary policies as a server has it: each section marked as repeated N times is
// written out N times.
std::string corpusPage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string source = read.str();
    static const std::regex repeated(R"(<!-- repeated: (\d+) -->([\s\S]*?)<!-- end of repeated -->)");
    std::string page;
    auto from = source.cbegin();
    for (std::sregex_iterator match(source.begin(), source.end(), repeated), end; match != end; ++match) {
        page.append(from, (*match)[0].first);
        for (int count = std::stoi((*match)[1]); count > 0; --count)
            page += (*match)[2].str();
        from = (*match)[0].second;
    }
    return page.append(from, source.cend());
}

// Lays out every page of the corpus of ordinary policies, at the privacy page's width, as the view does.
void corpusLayout(benchmark::State& state) {
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS_FOLDER))
        if (entry.path().extension() == ".html") pages.push_back(corpusPage(entry.path()));
    std::vector<double> times;
    for ([[maybe_unused]] auto pass : state) {
        const auto start = Clock::now();
        for (const std::string& page : pages) {
            std::string whyNot;
            benchmark::DoNotOptimize(engine::HtmlPage::layOut(page, "text/html", 760, 1000, whyNot));
        }
        times.push_back(millisecondsSince(start));
    }
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["whole corpus median ms"] = percentile(times, 0.5);
}
BENCHMARK(corpusLayout)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
