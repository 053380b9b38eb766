/*
 * Builds the engine's services as one object and lets free functions reach them through a single
 * pointer, current. The Runtime constructor sets that pointer and the destructor clears it, so
 * director(), store() and the others work only in between. launch() must come before the
 * background and foreground calls, which use the application it stores. Pictures and sounds that
 * fail to load meet in reportMissing(), which logs the path and passes it to onMissing.
 */
#include "engine/runtime.h"

#include "engine/audio.h"
#include "engine/background_work.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/store.h"
#include "engine/text_input.h"
#include "engine/text_layout.h"

namespace engine {

// The director comes last, so that the scenes go before what they use.
struct Runtime::Services {
    // Members are built in the order of their declarations, so language is set before the
    // typesetter takes it.
    Services(const Runtime& owner, const Environment& environment, Screen& screen, Speaker& speaker)
        : owner(owner), language(environment.language), speaker(speaker),
          files(environment.resources, environment.writable), store(environment.writable / Store::fileName),
          pictures(screen), typesetter(language), http(environment.serverOrigin), director(screen) {}

    // Held by reference, so a handler put in onMissing after construction is still found.
    const Runtime& owner;
    Language language;
    Speaker& speaker;
    Files files;
    Store store;
    PictureCache pictures;
    Typesetter typesetter;
    HttpClient http;
    Host host;
    Keyboard keyboard;
    Director director;
};

namespace {

Runtime::Services* current = nullptr;

} // namespace

Runtime::Runtime(const Environment& environment, Screen& screen, Speaker& speaker)
    : services(std::make_unique<Services>(*this, environment, screen, speaker)) {
    // Set only once all services are built, so none of their constructors may call the free
    // functions.
    current = services.get();
}

Runtime::~Runtime() {
    services->store.flush();
    // The scenes and the client tell what they started in turn to stop, such as the layout of a page. It must have
    // ended before the process does, which frees what the libraries that it uses hold.
    services.reset();
    // Cleared after the reset, since scenes that are torn down may still call store() and the
    // like. The application is freed later still, so its destructor must not use them.
    current = nullptr;
    waitForJobsInTurn();
}

bool Runtime::launch(std::unique_ptr<Application> app) {
    application = std::move(app);
    application->chooseSurfaceFormat();
    return application->launched();
}

void Runtime::enterBackground() {
    if (std::exchange(inBackground, true)) return;
    application->enteredBackground();
    // Flushed after the application's callback, so that what it sets there is written too.
    services->store.flush();
}

void Runtime::enterForeground() {
    // Does nothing unless enterBackground() came before, so the application hears of the two in
    // pairs.
    if (std::exchange(inBackground, false)) application->enteredForeground();
}

Language deviceLanguage() {
    return current->language;
}

Director& director() {
    return current->director;
}

Files& files() {
    return current->files;
}

Host& host() {
    return current->host;
}

HttpClient& http() {
    return current->http;
}

Keyboard& keyboard() {
    return current->keyboard;
}

PictureCache& pictures() {
    return current->pictures;
}

Store& store() {
    return current->store;
}

Typesetter& typesetter() {
    return current->typesetter;
}

void reportMissing(const std::string& path) {
    logWarning("cannot load ", path);
    if (current->owner.onMissing) current->owner.onMissing(path);
}

void playSound(const std::string& path, Playback playback, float volume) {
    const Sound sound{path, files().locate(path), playback == Playback::Looped, volume};
    // The speaker is not asked to play a file that does not exist; either failure gives one
    // report.
    if (!files().exists(path) || !current->speaker.play(sound)) reportMissing(path);
}

void stopAllSounds() {
    current->speaker.stopAll();
}

void pauseAllSounds() {
    current->speaker.setPaused(true);
}

void resumeAllSounds() {
    current->speaker.setPaused(false);
}

} // namespace engine
