/*
 * Runs the app inside the test process: starts and ends sessions, passes gestures to the director,
 * and reads back the screen and the recorded events. Gestures and looks need a running session, so
 * a launch has to come first. Each look is taken afresh and filtered. Events are drained from the
 * session into a history that lasts until the next launch or forgetEvents(), so asking twice gives
 * the same answer.
 */
#include "support/app_test.h"

#include "app/store_keys.h"
#include "engine/files.h"
#include "engine/text_input.h"

namespace fs = std::filesystem;
using drive::Event;
using drive::Sight;

namespace {

// In frames: a bound that turns a scene change that never ends into a failed test instead of a
// hang.
constexpr int longestSceneChange = 600;
constexpr int dragSteps = 10;

// `seen` is the part of the box in view; without width or height, nothing of it shows.
bool canBeSeen(const Sight& sight) {
    return sight.seen.width > 0 && sight.seen.height > 0;
}

// Works on its own copy, so the history keeps the other kinds.
std::vector<Event> ofKind(std::vector<Event> events, Event::Kind kind) {
    std::erase_if(events, [kind](const Event& event) { return event.kind != kind; });
    return events;
}

} // namespace

void AppTest::launch(const Device& device) {
    // The old app has to be gone before its folder is prepared and opened again. Its events that
    // were not yet taken go with it.
    quit();
    history.clear();
    const fs::path writable = writableFolder(device.installation), replaced = folder / "resources";
    desktop::makeDataFolder(writable, device.dataFolder);
    // The folder of replacements stands in for the packaged one as a whole; it also links to the
    // files that were not replaced.
    session.emplace(desktop::Options{
        device.screen,
        {device.language, fs::exists(replaced) ? replaced : packagedResources, writable, device.server}});
}

void AppTest::launchAsReturningPlayer(const Device& device) {
    quit();
    desktop::makeDataFolder(writableFolder(device.installation), device.dataFolder);
    {
        // Edits the stored data while no app runs. The block closes this store before launch()
        // opens the same file.
        engine::Store earlier(writableFolder(device.installation) / engine::Store::fileName);
        // A name from an earlier launch of this installation is kept.
        if (earlier.getString(key::firstName).empty()) {
            earlier.setString(key::firstName, "Ada");
            earlier.setString(key::lastName, "Lane");
        }
        earlier.setBool(key::firstSetName, false);
        // Raises each count to at least 5 and never lowers one: 2 becomes 5, and 9 stays 9.
        for (const char* visits : {key::homeVisits, key::chooserVisits, key::readerVisits})
            earlier.setInt(visits, std::max(earlier.getInt(visits), 5));
        earlier.flush();
    }
    launch(device);
}

void AppTest::replaceResource(const std::string& path, const std::string& bytes) {
    const fs::path replaced = folder / "resources";
    // The first replacement mirrors the packaged folder: real folders, with a link for each file.
    // Later ones find the mirror and just write their file.
    if (!fs::exists(replaced)) {
        for (const auto& entry : fs::recursive_directory_iterator(packagedResources)) {
            const fs::path link = replaced / entry.path().lexically_relative(packagedResources);
            fs::create_directories(link.parent_path());
            if (entry.is_regular_file()) fs::create_symlink(entry.path(), link);
        }
    }
    // The entry here is at first a link to the packaged file, so the write must replace the link,
    // not follow it, or the packaged file would change.
    ASSERT_TRUE(engine::writeFile(replaced / path, bytes)) << path;
}

fs::path AppTest::writableFolder(const std::string& installation) const {
    return folder / installation;
}

void AppTest::settle() {
    session->settle();
    frames(1);
}

void AppTest::finishSceneChange() {
    // Ends at once when no change is under way.
    for (int frame = 0; frame < longestSceneChange && director().isChangingScene(); ++frame)
        frames(1);
    EXPECT_FALSE(director().isChangingScene());
}

bool AppTest::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first round and once more at the end, so it must bear
    // being called repeatedly.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame)
        session->settle();
    return condition();
}

bool AppTest::waitForScene(const std::string& className) {
    return waitUntil([&] { return sceneName() == className && !director().isChangingScene(); });
}

void AppTest::tap(Vec2 location) {
    // Down and up come without a frame between them.
    director().touchDown(location);
    director().touchUp(location);
    frames(1);
}

void AppTest::tapButton(const std::string& picture) {
    std::vector<Sight> buttons = pictures(picture);
    std::erase_if(buttons, [](const Sight& sight) { return !sight.isEnabledButton; });
    ASSERT_FALSE(buttons.empty()) << sceneName() << " shows no button " << picture;
    // Aims at the visible part, so a button that is half cut off is still hit. The touch takes the
    // normal way through the director, so a popup on top can catch it; the tests of locked menus
    // rely on this.
    tap(buttons.back().seen.centre());
}

void AppTest::drag(Vec2 from, Vec2 to) {
    director().touchDown(from);
    // Ten equal moves, the last exactly at `to`: a drag of 20 units moves 2 at a time. No frame
    // runs in between.
    for (int step = 1; step <= dragSteps; ++step)
        director().touchMove(from + (to - from) * (static_cast<float>(step) / dragSteps));
    director().touchUp(to);
    frames(1);
}

void AppTest::back() {
    director().releaseKey(engine::backKey);
    frames(1);
}

void AppTest::type(const std::string& text) {
    // A box must have been opened for editing first, such as by a tap on it.
    ASSERT_NE(engine::keyboard().target(), nullptr) << "no box is being edited";
    engine::keyboard().type(text);
    frames(1);
}

std::vector<Sight> AppTest::pictures(const std::string& picture) const {
    std::vector<Sight> sights = session->look();
    std::erase_if(sights, [&](const Sight& sight) {
        // The name must match the whole path or follow a slash, so "btn.png" does not find
        // "ok_btn.png".
        return !canBeSeen(sight) || !(sight.picture == picture || sight.picture.ends_with("/" + picture));
    });
    return sights;
}

std::vector<std::string> AppTest::texts() const {
    std::vector<std::string> shown;
    for (const Sight& sight : session->look()) {
        if (sight.text && canBeSeen(sight)) shown.push_back(*sight.text);
    }
    return shown;
}

std::optional<Sight> AppTest::findText(const std::string& text) const {
    std::optional<Sight> topmost;
    for (const Sight& sight : session->look()) {
        // Sights come in drawing order, so the last match is the topmost. One without text never
        // matches.
        if (sight.text == text && canBeSeen(sight)) topmost = sight;
    }
    return topmost;
}

const std::vector<Event>& AppTest::events() {
    // Taking empties the session's own list, so no event enters the history twice. Without a
    // session, what was gathered before is still returned.
    if (session) std::ranges::move(session->takeEvents(), std::back_inserter(history));
    return history;
}

void AppTest::forgetEvents() {
    // Fetches the pending events first; left in the session, they would turn up in the next look
    // as if new.
    events();
    history.clear();
}

std::vector<std::vector<std::string>> AppTest::hostCalls(const std::string& method) {
    std::vector<std::vector<std::string>> calls;
    for (const Event& call : ofKind(events(), Event::Kind::HostCall)) {
        if (call.name == method) calls.push_back(call.arguments);
    }
    return calls;
}

std::vector<std::string> AppTest::soundsPlayed() {
    std::vector<std::string> names;
    for (const Event& sound : ofKind(events(), Event::Kind::Play))
        names.push_back(fs::path(sound.name).filename());
    return names;
}

std::vector<std::string> AppTest::missingResources() {
    std::vector<std::string> paths;
    for (const Event& missing : ofKind(events(), Event::Kind::Missing))
        paths.push_back(missing.name);
    return paths;
}
