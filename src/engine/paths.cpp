/*
 * Judges a name by its text alone, without asking the disk: "a/b.png" passes, while "a/../b", "a/"
 * and "." fail.
 */
#include "engine/paths.h"

#include <algorithm>
#include <filesystem>

namespace engine {

bool staysInFolder(const std::string& name) {
    const std::filesystem::path path = name;
    if (name.find('\0') != std::string::npos || !path.has_filename() || path.filename() == ".") return false;
    return std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

} // namespace engine
