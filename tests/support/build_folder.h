#pragma once

#include <filesystem>

// Where the programs under test are.
inline const std::filesystem::path buildFolder = CORVANE_BUILD_FOLDER;
inline const std::filesystem::path packagedResources = buildFolder / "resources";
