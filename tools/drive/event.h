#pragma once

#include <string>
#include <vector>

namespace drive {

// Something the app did that leaves no trace on the screen.
struct Event {
    enum class Kind { Play, StopAll, Missing, HostCall, Exit };
    Kind kind;
    // The path, or the host method.
    std::string name{};
    std::vector<std::string> arguments{};
    bool loops = false;
};

} // namespace drive
