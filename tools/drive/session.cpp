/*
 * Runs the app headless and turns what it draws and does into data that a tool can check. The
 * constructor hooks missing files, quitting and host calls to one event list before it launches
 * the app, so what happens during launch is recorded too, and takeEvents empties that list. look()
 * walks the running scene from its root and carries the clip down in window coordinates. The
 * director, host and HTTP client are reached through free functions, so their state is the
 * process's, and restoreGlobals runs at both ends of a session.
 */
#include "drive/session.h"

#include "app/game_application.h"
#include "desktop/host_methods.h"
#include "drive/fresh_globals.h"
#include "drive/scenes.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/menu.h"
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>

namespace drive {
namespace {

using namespace engine;

constexpr float longestSettleSeconds = 5;

// For a button, the picture or text comes from the face it shows now, while the node and box stay
// the button's own. A node or face that is neither sprite nor label gives nothing.
std::optional<Sight> sightOf(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    const Node* face = button ? &button->shownFace() : &node;
    Sight sight;
    if (const auto* sprite = dynamic_cast<const Sprite*>(face))
        sight.picture = sprite->picturePath();
    else if (const auto* label = dynamic_cast<const Label*>(face))
        sight.text = label->text;
    else
        return std::nullopt;
    sight.node = &node;
    sight.box = node.boxInWindow();
    sight.isEnabledButton = button && button->enabled;
    return sight;
}

bool touchesWindow(Rect box) {
    const Size window = director().windowSize();
    return box.x <= window.width && box.y <= window.height && box.right() >= 0 && box.top() >= 0;
}

// What is left may be any polygon, so the result is its bounding rectangle. A box {0, 0, 100, 50}
// under a clip that starts at x = 60 gives {60, 0, 40, 50}; a box that is clipped away keeps its
// corner with zero size.
Rect seenOf(Rect box, const Polygon& clip) {
    const Polygon rest = intersection(outline(box), clip);
    return rest == outline(box) ? box : rest.empty() ? Rect{box.x, box.y, 0, 0} : bounds(rest);
}

void gatherSights(const Node& node, Polygon clip, std::vector<Sight>& sights) {
    if (!node.visible) return;
    if (auto sight = sightOf(node); sight && touchesWindow(sight->box)) {
        sight->seen = seenOf(sight->box, clip);
        sights.push_back(std::move(*sight));
    }
    // The node itself was cut by its ancestors' clips alone; its own shape narrows what its
    // children get. The clip is a by-value copy, so siblings are not affected.
    if (const auto shape = node.clipShape()) clip = intersection(clip, node.placementInWindow().apply(*shape));
    for (const Handle<Node>& child : node.children())
        gatherSights(*child, clip, sights);
}

} // namespace

Session::Session(const desktop::Options& options)
    : screen(options.screenSize), runtime(options.environment, screen, speaker) {
    restoreGlobals();
    runtime.onMissing = [this](const std::string& path) { events.push_back({Event::Kind::Missing, path}); };
    director().onQuit = [this] { events.push_back({Event::Kind::Exit}); };
    host().onCall = [this](const HostMethod& method, const Host::Arguments& arguments) {
        events.push_back({Event::Kind::HostCall, method.name, arguments});
    };
    desktop::defineHostMethods({.showAlert = [](auto&&...) {}, .openAddress = [](auto&&) {}});

    runtime.launch(createApplication());
    runFrames(1);
}

Session::~Session() {
    restoreGlobals();
}

void Session::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        director().runFrame();
}

void Session::settle() {
    http().waitUntilIdle(longestSettleSeconds);
    runFrames(1);
}

bool Session::open(const std::string& className) {
    const auto found = sceneClasses().find(className);
    if (found == sceneClasses().end()) return false;
    director().showAtOnce(found->second());
    return true;
}

std::vector<std::string> Session::classNames() {
    std::vector<std::string> names;
    for (const auto& sceneClass : sceneClasses())
        names.push_back(sceneClass.first);
    return names;
}

Node* Session::layer() const {
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

// The dynamic type gives the name: a class ReadStory outside any namespace mangles to 9ReadStory
// and reads as ReadStory. The demangler allocates with malloc, hence free.
std::string Session::sceneName() const {
    const Node* node = layer();
    if (!node) return "";
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

std::vector<Sight> Session::look() const {
    std::vector<Sight> sights;
    const Size window = director().windowSize();
    if (const Scene* scene = director().runningScene())
        gatherSights(*scene, outline({0, 0, window.width, window.height}), sights);
    return sights;
}

bool Session::saveScreenshot(const std::filesystem::path& file) {
    director().draw();
    return screen.savePng(file);
}

std::vector<Color> Session::colorsIn(Rect box) {
    director().draw();
    const Size window = director().windowSize(), shown = screen.size();
    // A place in the window, as a pixel of the screen.
    const auto pixel = [](float at, float windowLength, float screenLength) {
        return static_cast<int>(std::clamp(std::round(at / windowLength * screenLength), 0.0f, screenLength));
    };
    const int left = pixel(box.x, window.width, shown.width), right = pixel(box.right(), window.width, shown.width);
    // Window heights count up from the bottom and pixel rows down from the top, so the box's top
    // gives the first row. With a window 100 high on a screen of 200 rows, a box from y = 10 to 30
    // covers rows 140 to 179.
    const int top = pixel(window.height - box.top(), window.height, shown.height);
    const int bottom = pixel(window.height - box.y, window.height, shown.height);
    std::vector<Color> colors;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            colors.push_back(screen.colorAt(x, y));
    }
    return colors;
}

std::vector<Event> Session::takeEvents() {
    return std::exchange(events, {});
}

} // namespace drive
