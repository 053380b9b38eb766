#pragma once

#include <functional>
#include <string>

namespace desktop {

// How the host's methods reach the player.
struct HostEffects {
    std::function<void(const std::string& title, const std::string& message)> showAlert;
    std::function<void(const std::string& address)> openAddress;
};

// Gives the running engine the static methods of MyApplication and AppActivity.
void defineHostMethods(const HostEffects& effects);

// Hands a mail or web address to the desktop's opener, without a shell and without waiting.
void openWithDesktop(const std::string& address);

} // namespace desktop
