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

// Makes a file or a folder of the app's private, as earlier versions did not: a plain file, or a folder with all below
// it. No link is followed, for what it leads to is not the app's, and a file with other names is passed over, for they
// may be outside. A folder that is private already counts as done, whatever lies below it.
void makePrivate(const std::filesystem::path& entry);

// The same for a plain file alone: anything else that stands there, a folder too, is left as it is.
void makeFilePrivate(const std::filesystem::path& file);

// The same for a plain file that begins with those bytes, by which a copy of one of the app's files is told from a
// file of someone else's. It is opened, so it must not be one that the process holds open elsewhere with locks.
void makePrivateIfItBegins(const std::filesystem::path& file, std::string_view header);

// Whether anything stands there, be it a link that leads nowhere.
bool isTaken(const std::filesystem::path& path);

// Whether what stands there is something other than a plain file, such as a folder, a pipe or a link, which no file
// of the app can be read from or written through.
bool blocksAFile(const std::filesystem::path& path);

// The first of FILE.damaged-1, FILE.damaged-2 and so on at which nothing stands, nor at that name with any of the
// endings; for setting aside what is in the way without overwriting what was set aside before.
std::string nameToSetAside(const std::filesystem::path& file, std::initializer_list<const char*> endings = {});

// Creates the folders on the way, and replaces what is there only once the new file is whole. The file is private
// and new: it is written under a name of its own (unfinished_files.h), so that nothing which stands at some name
// beside it, left by a write cut short or put there, can redirect or stall the write.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// A property list whose root dictionary holds dictionaries of strings. Anything else in it is passed over, and a
// missing or damaged file gives an empty list.
using PropertyList = std::map<std::string, std::map<std::string, std::string>>;
PropertyList readPropertyList(const std::string& path);

} // namespace engine
