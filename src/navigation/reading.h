#pragma once

#include "engine/label.h"
#include "navigation/chapter_numbering.h"

// What the scenes that lead to the reader have in common.

// The picture that carries a read caption.
std::string readPlateArt();
// Names what a read button opens; empty for a character without records.
std::string readCaption(const ChapterCounts& counts, int number);
// A box a little narrower than the caption's present text, with room for a second line.
engine::Size twoLineBox(const engine::Label& caption);

// Makes the next reader start the selected chapter at its first line, wherever the last one stopped.
void startAtFirstLine();
// Ends the home menu's prologue, which the reader would otherwise play in place of the selected chapter.
void leavePrologue();
