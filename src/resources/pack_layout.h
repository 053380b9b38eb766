#pragma once

#include <array>
#include <string>
#include <vector>

// Where the files of a resource pack lie: first in the update area, then installed in the project folder.

// Both are in the writable folder, and have no "/" at their end.
std::string updateArea();
std::string projectFolder();

// At each launch, in the writable folder: makes the app's own folders private, with all below them, where an earlier
// version left them open to others; they are the update area, the project folder and the resources put in place of
// packaged ones. Clears away what writes that were cut short left in them, and beside the app's own files at the top.
void tidyOwnFiles();

// Below "res/common/" and "res/language/".
inline constexpr std::array packCommonFolders{"background", "character", "sound"};
inline constexpr std::array packLanguages{"english", "french", "japanese", "korean"};

// A language has a folder under each character's name. Names that cannot be folders are logged and left out.
std::vector<std::string> characterFolders();

// The resource that a file of a pack stands in for: "res/language/french/Itsuki/1.json" for
// "kvl/res/language/french/c3/1.json".
std::string resourcePathOf(const std::string& packPath);
