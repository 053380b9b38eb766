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

// Creates the folders on the way, and replaces what is there only once the new file is whole.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// A property list whose root dictionary holds dictionaries of strings. Anything else in it is passed over, and a
// missing or damaged file gives an empty list.
using PropertyList = std::map<std::string, std::map<std::string, std::string>>;
PropertyList readPropertyList(const std::string& path);

} // namespace engine
