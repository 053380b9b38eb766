#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// Files that are not the app's, such as the player's own or those outside the data folder, and a way to tell that
// the app changed none of them.

// Readable by all, as a player's files usually are.
inline constexpr std::filesystem::perms outsideMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read |
    std::filesystem::perms::others_read;

inline void writeOutside(const std::filesystem::path& file, const std::string& bytes,
                         std::filesystem::perms mode = outsideMode) {
    std::ofstream(file, std::ios::binary) << bytes;
    std::filesystem::permissions(file, mode);
}

// Each entry below the folder, and the folder itself as ".", with its type, mode and bytes or target; links are not
// followed. Of anything else than a folder, only itself.
inline std::map<std::string, std::string> snapshotOf(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    const auto note = [&](const fs::path& path, const std::string& name) {
        const fs::file_status status = fs::symlink_status(path);
        std::ostringstream text;
        text << static_cast<int>(status.type()) << ' ' << std::oct << static_cast<int>(status.permissions()) << ' ';
        if (fs::is_symlink(status)) {
            text << fs::read_symlink(path).string();
        } else if (fs::is_regular_file(status)) {
            text << std::ifstream(path, std::ios::binary).rdbuf();
        }
        entries[name] = text.str();
    };
    note(folder, ".");
    if (!fs::is_directory(fs::symlink_status(folder))) return entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        note(entry.path(), entry.path().lexically_relative(folder).string());
    return entries;
}
