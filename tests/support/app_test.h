#pragma once

#include "drive/session.h"
#include "support/build_folder.h"
#include "support/temp_folder.h"
#include "widgets/layout.h"

#include <gtest/gtest.h>

struct Device {
    Size screen{1334, 750};
    Language language = Language::English;
    // The origin of a local server; without one every request fails at once.
    std::string server{};
    // Launches under the same name share their writable folder.
    std::string installation = "first";
    // Named with --data-dir, or the one the app picks when there is none.
    desktop::DataFolder dataFolder = desktop::DataFolder::Named;
};

inline constexpr Size tabletScreen{1024, 768};

// Plays the real app as a player does: tap the button with this picture, wait, look. Pictures are named by the end
// of their path ("ok_btn.png"), places are in design coordinates, and every gesture is followed by one frame.
class AppTest : public testing::Test {
protected:
    // Quits the app if it runs, and starts it as a new process would.
    void launch(const Device& device = {});
    // The same, for a player who has a name ("Ada Lane") and has seen both tutorials and the reader.
    void launchAsReturningPlayer(const Device& device = {});
    void quit() { session.reset(); }

    // Replaces a packaged resource, such as a script or a start-up data file, from the next launch on. Once any was
    // replaced before a launch, further ones take effect at once.
    void replaceResource(const std::string& path, const std::string& bytes);
    std::filesystem::path writableFolder(const std::string& installation = "first") const;

    // Shows a scene or popup alone. The pointer is good until the scene changes.
    template <class T>
    T* open() {
        director().replaceScene(T::createScene());
        finishSceneChange();
        return layer<T>();
    }
    template <class T>
    T* layer() const {
        return dynamic_cast<T*>(session->layer());
    }

    void frames(int count) { session->runFrames(count); }
    void seconds(float duration) { frames(director().framesIn(duration)); }
    // Lets the requests in flight be answered, and the polls see the answers.
    void settle();
    // Runs frames until a change of scene that was asked for, with its transition, is over.
    void finishSceneChange();
    // Runs frames, letting requests be answered, until the condition holds; false if it doesn't within `maxFrames`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Until that scene is wholly there.
    [[nodiscard]] bool waitForScene(const std::string& className);

    void tap(Vec2 location);
    // Taps the middle of the topmost enabled button with that picture; the test fails when there is none.
    void tapButton(const std::string& picture);
    void drag(Vec2 from, Vec2 to);
    void back();
    void type(const std::string& text);

    std::string sceneName() const { return session->sceneName(); }
    // In drawing order; only what can at least partly be seen.
    std::vector<drive::Sight> pictures(const std::string& picture) const;
    std::vector<std::string> texts() const;
    // The topmost label with exactly that text.
    std::optional<drive::Sight> findText(const std::string& text) const;
    bool showsPicture(const std::string& picture) const { return !pictures(picture).empty(); }
    bool showsText(const std::string& text) const { return findText(text).has_value(); }

    // What has happened since the launch or the last forgetEvents().
    const std::vector<drive::Event>& events();
    void forgetEvents();
    // The arguments of each call of that host method.
    std::vector<std::vector<std::string>> hostCalls(const std::string& method);
    // File names of the sounds started; paths of the resources that did not load.
    std::vector<std::string> soundsPlayed();
    std::vector<std::string> missingResources();

    TempFolder folder;
    std::optional<drive::Session> session;

private:
    std::vector<drive::Event> history;
};
