#pragma once

#include <string>

// Where the player is in the story: which script the selection stands for, and the place kept between launches.

// Stores the selection, the next line and the branch, and reports the place to the server.
void saveReadingPlace();
// Selects the saved character and chapter, brought within the data, and the line that was on screen.
void restoreReadingPlace();

// Counts one more start of the reader and gives the resource path of the script that it is to play: the prologue's
// when that was asked for or on the very first start, else that of the selected chapter.
std::string beginReaderVisit();
