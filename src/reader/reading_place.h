#pragma once

#include <string>

// Where the player is in the story: which script the selection stands for, and the place kept between launches.

// Stores the selection, the next line and the branch, and reports the place to the server.
void saveReadingPlace();
// Selects the saved character and chapter, brought within the data, and the line that was on screen.
void restoreReadingPlace();

// Counts one more start of the reader. The very first, and one from the home menu's prologue button, select the
// prologue until another scene selects a chapter.
void countReaderVisit();
std::string selectedScriptPath();
