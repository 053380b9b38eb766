#pragma once

#include "engine/application.h"
#include "engine/devices.h"

#include <functional>

namespace engine {

// What a device tells the app.
struct Environment {
    Language language = Language::English;
    std::filesystem::path resources;
    std::filesystem::path writable;
    // Where requests to hosts under ".example" go; empty for nowhere.
    std::string serverOrigin;
};

// Owns the engine's services. There is one at a time, and director(), store() and the like reach into it.
class Runtime {
public:
    Runtime(const Environment& environment, Screen& screen, Speaker& speaker);
    // Flushes the store, and waits for the work in turn that the app started, once told to stop, to end.
    ~Runtime();

    bool launch(std::unique_ptr<Application> application);
    // Also flushes the store. Telling the same twice does nothing.
    void enterBackground();
    void enterForeground();

    // Hears of every picture, font or sound that did not load.
    std::function<void(const std::string& path)> onMissing;

    struct Services;

private:
    std::unique_ptr<Services> services;
    std::unique_ptr<Application> application;
    bool inBackground = false;
};

// Logs a picture, font or sound that did not load.
void reportMissing(const std::string& path);

} // namespace engine
