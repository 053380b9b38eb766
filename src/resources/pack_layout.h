#pragma once

#include <array>
#include <string>
#include <vector>

// Where the files of a resource pack lie: first in the update area, then installed in the project folder.

// Both are in the writable folder, and have no "/" at their end.
std::string updateArea();
std::string projectFolder();

// Makes the app's own folders in the writable folder private, with all below them, where an earlier version left
// them open to others: the update area, the project folder and the resources put in place of packaged ones.
void keepOwnFoldersPrivate();

// Below "res/common/" and "res/language/".
inline constexpr std::array packCommonFolders{"background", "character", "sound"};
inline constexpr std::array packLanguages{"english", "french", "japanese", "korean"};

// A language has a folder under each character's name. Names that cannot be folders are logged and left out.
std::vector<std::string> characterFolders();

// The resource that a file of a pack stands in for: "res/language/french/Itsuki/1.json" for
// "kvl/res/language/french/c3/1.json".
std::string resourcePathOf(const std::string& packPath);
