#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds and reads the app's files. A relative path names a packaged resource; an absolute one stands for itself.
class Files {
public:
    Files(const std::filesystem::path& resources, const std::filesystem::path& writable);

    // Absolute, and ends in "/".
    const std::string& writablePath() const { return writable; }
    std::filesystem::path locate(const std::string& path) const { return resources / path; }
    // Whether the path names a regular file.
    bool exists(const std::string& path) const;
    // Nothing unless it is a regular file that could be read.
    std::optional<std::string> read(const std::string& path) const;

private:
    std::filesystem::path resources;
    std::string writable;
};

Files& files();

// The writable folder holds what would let others pass for the player, so what the app makes there is its own alone,
// whatever the process's umask lets through.
constexpr std::filesystem::perms privateFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
constexpr std::filesystem::perms privateFolder = std::filesystem::perms::owner_all;

// Makes the folder and those on the way, each one it makes private. A folder that is there already counts as made.
std::error_code makeFolders(const std::filesystem::path& folder);

// Opens the file for writing with these open(2) flags, making it private when it is new and tightening it when it is
// not; -1 when it cannot be opened.
int openPrivateFile(const std::filesystem::path& file, int flags);

// Creates the folders on the way, and replaces what is there only once the new file is whole. The file is private.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// A property list whose root dictionary holds dictionaries of strings. Anything else in it is passed over, and a
// missing or damaged file gives an empty list.
using PropertyList = std::map<std::string, std::map<std::string, std::string>>;
PropertyList readPropertyList(const std::string& path);

} // namespace engine
