#include "desktop/options.h"

#include "engine/files.h"
#include "engine/log.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <iostream>
#include <malloc.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int shortestSide = 16;
// Blocks from this size on, such as pictures and rasterised texts, are mapped alone and given back whole when freed.
constexpr int largeBlockBytes = 256 << 10;
constexpr int longestSide = 8192;

// The value of the first of these variables that has one.
std::string environmentValue(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

fs::path defaultDataFolder() {
    if (const fs::path data = environmentValue({"XDG_DATA_HOME"}); data.is_absolute()) return data / "corvane";
    const fs::path home = environmentValue({"HOME"});
    if (home.empty()) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
    return home / ".local/share/corvane";
}

engine::Size parseSize(const std::string& text) {
    std::smatch sides;
    const auto fits = [](int side) { return side >= shortestSide && side <= longestSide; };
    if (!std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))")) || !fits(std::stoi(sides[1])) ||
        !fits(std::stoi(sides[2]))) {
        throw std::runtime_error("--size must be like 1334x750, each side from " + std::to_string(shortestSide) +
                                 " to " + std::to_string(longestSide) + ", not \"" + text + "\"");
    }
    return {std::stof(sides[1]), std::stof(sides[2])};
}

void checkOrigin(const std::string& origin) {
    if (origin.empty() || origin.starts_with("http://") || origin.starts_with("https://")) return;
    throw std::runtime_error("--server must be like http://127.0.0.1:8080, not \"" + origin + "\"");
}

void checkResources(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder / "kvl", ignored)) throw std::runtime_error("no resources in " + folder.string());
}

// The folder that the app picks is its own, and private. One that the player named, or that is a link, keeps the mode
// they gave it, as does everything in it but the app's own files. Gives whether others may enter it.
bool settleFolderMode(const fs::path& folder, DataFolder kind) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if ((status.permissions() & fs::perms::all) == engine::privateFolder) return false;
    if (kind == DataFolder::Default && fs::symlink_status(folder, error).type() == fs::file_type::directory &&
        fchmodat(AT_FDCWD, folder.c_str(), static_cast<mode_t>(engine::privateFolder), AT_SYMLINK_NOFOLLOW) == 0) {
        return false;
    }
    return (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
}

// Only a write tells: the permissions do not, for the superuser or on a special file system.
std::error_code tryWriting(const fs::path& folder) {
    std::string probe = folder / "probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0) return {errno, std::generic_category()};
    close(file);
    std::error_code ignored;
    fs::remove(probe, ignored);
    return {};
}

} // namespace

void makeDataFolder(const fs::path& folder, DataFolder kind) {
    // A folder that the app makes is private from the start.
    std::error_code error = engine::makeFolders(folder);
    const bool openToOthers = !error && settleFolderMode(folder, kind);
    if (!error) error = tryWriting(folder);
    if (error) throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " + error.message());
    // Only of a folder that the launch goes on to use.
    if (openToOthers) {
        engine::logWarning("the data folder ", folder.string(),
                           " is open to others; it is left as it is, and the app keeps its own files in it private");
    }
}

engine::Language languageFromCode(std::string_view code) {
    using enum engine::Language;
    const std::string language = CLI::detail::to_lower(std::string(code.substr(0, code.find_first_of("_-.@"))));
    if (language == "en") return English;
    if (language == "fr") return French;
    if (language == "ja") return Japanese;
    if (language == "ko") return Korean;
    if (language == "zh") return Chinese;
    // These name no language at all.
    return language.empty() || language == "c" || language == "posix" ? English : Other;
}

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description) {
    Options options;
    std::string size = "1334x750", dataFolder;
    std::string language = environmentValue({"LC_ALL", "LC_MESSAGES", "LANG"});
    std::string resources = fs::read_symlink("/proc/self/exe").parent_path() / "resources";

    CLI::App parser(description);
    parser.option_defaults()->take_last();
    parser.add_option("--size", size, "Screen size in pixels (1334x750); 1024x768 is a tablet")->type_name("WxH");
    parser.add_option("--lang", language, "Device language: en, fr, ja, ko, zh (from the locale)")->type_name("CODE");
    parser.add_option("--data-dir", dataFolder, "The writable folder (~/.local/share/corvane)")->type_name("DIR");
    parser.add_option("--resources", resources, "The packaged resources (beside the program)")->type_name("DIR");
    parser.add_option("--server", options.environment.serverOrigin, "Where requests to hosts under .example go")
        ->type_name("ORIGIN");
    parser.add_flag("--verbose", options.verbose, "Write the whole log to standard error");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }

    options.screenSize = parseSize(size);
    options.environment.language = languageFromCode(language);
    options.environment.resources = resources;
    options.environment.writable = dataFolder.empty() ? defaultDataFolder() : fs::path(dataFolder);
    checkOrigin(options.environment.serverOrigin);
    checkResources(options.environment.resources);
    makeDataFolder(options.environment.writable, dataFolder.empty() ? DataFolder::Default : DataFolder::Named);
    return options;
}

int runProgram(int argc, const char* const* argv, const std::string& description, void (*body)(const Options&)) {
    // Pictures are decoded on several threads, each with an arena of its own. Without a fixed threshold the allocator
    // soon raises it, and the arenas keep what the freed pictures took.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    try {
        if (const auto options = parseOptions(argc, argv, description)) {
            engine::setVerboseLog(options->verbose);
            body(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << fs::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace desktop
