#pragma once

#include "desktop/options.h"

namespace desktop {

// Runs the application in a window until it, the player or a signal ends it.
void runInWindow(const Options& options, std::unique_ptr<engine::Application> application);

} // namespace desktop
