/*
 * Cuts a path down to its last part: "art/a.png" gives "a.png".
 */
#include "resources/file_names.h"

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? path : path.substr(slash + 1);
}
