#pragma once

#include <string>

namespace desktop {

// Shows a message above the scene, which runs on but gets no input, until OK or the back key. Several take turns.
void showAlert(const std::string& title, const std::string& message);

} // namespace desktop
