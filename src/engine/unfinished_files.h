#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A file that the app writes lies under a name of its own beside it, FILE.unfinished-XXXXXX with six letters or
// digits, until it is whole. The write holds a lock on it all that time, which tells any copy of the app that the file
// is being written, not left over by a write that was cut short.

// A new file of that shape for `file`, private and locked; its descriptor, or -1, and its name.
int makeUnfinishedFile(const std::filesystem::path& file, std::string& name);

// What a write cut short left is a plain file of that shape, with one name, private, of the user who runs the app,
// made before this process started, and not locked. These remove such files and nothing else, and follow no link
// inside the folder they are given. Neither reads a file.

// Beside the files of the folder that have these names; nothing else in the folder counts, for it may be the player's.
void clearUnfinishedWrites(const std::filesystem::path& folder, std::initializer_list<std::string_view> names);

// In a folder of the app's own and in all folders below it. A link there, even to a folder, is passed over.
void clearUnfinishedWritesBelow(const std::filesystem::path& folder);

} // namespace engine
