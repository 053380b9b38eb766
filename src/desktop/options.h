#pragma once

#include "engine/runtime.h"

#include <optional>

namespace desktop {

// The command line of the app and the driver.
struct Options {
    engine::Size screenSize{1334, 750};
    engine::Environment environment;
    bool verbose = false;
};

// Nothing when only help was asked for. It makes the data folder, and throws std::runtime_error with one clear line
// for a bad option, a data folder that cannot be written, or missing resources.
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description);

// Makes the writable folder, or tightens one that was made before, so that only the app's user may enter it; throws
// std::runtime_error when it cannot be written.
void makeDataFolder(const std::filesystem::path& folder);

// The whole of a main(): runs `body` with the options, and turns a failure into one line and a non-zero exit code.
int runProgram(int argc, const char* const* argv, const std::string& description, void (*body)(const Options&));

// From a code such as "fr" or a locale such as "fr_CA.UTF-8".
engine::Language languageFromCode(std::string_view code);

} // namespace desktop
