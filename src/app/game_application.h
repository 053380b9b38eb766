#pragma once

#include "engine/application.h"

#include <memory>

// Fits the design to the screen, runs the start-up scene, and pauses the app while it is in the background.
class GameApplication : public engine::Application {
public:
    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;
    void chooseSurfaceFormat() override;
};

// The init hook: the host calls it once, before launching.
std::unique_ptr<engine::Application> createApplication();
