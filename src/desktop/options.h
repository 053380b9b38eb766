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

// The writable folder that the app picks is its own; one that the player names is theirs.
enum class DataFolder { Default, Named };

// Makes the writable folder so that only the app's user may enter it, or makes the default one so where an earlier
// version left it open; throws std::runtime_error when it cannot be written, and says nothing else then. A named
// folder that others may enter is left as it is, with a warning once it is known to be writable.
void makeDataFolder(const std::filesystem::path& folder, DataFolder kind);

// The whole of a main(): runs `body` with the options, and turns a failure into one line and a non-zero exit code.
int runProgram(int argc, const char* const* argv, const std::string& description, void (*body)(const Options&));

// From a code such as "fr" or a locale such as "fr_CA.UTF-8".
engine::Language languageFromCode(std::string_view code);

} // namespace desktop
