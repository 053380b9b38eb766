#pragma once

#include <string>

namespace engine {

// Whether a name that comes from data, put behind a folder and a "/", names something inside that folder. It may
// have subfolders, but no ".." among them, and neither "." nor nothing at its end.
bool staysInFolder(const std::string& name);

} // namespace engine
