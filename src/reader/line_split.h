#pragma once

#include "engine/application.h"

#include <functional>
#include <string>

// The space that the dialogue has, in design units.
struct DialogueSpace {
    // A dialogue this wide is split. Line 1 may run past it to finish a word...
    float limit = 0;
    // ...but not past this, where the window ends.
    float edge = 0;
    engine::Language language = engine::Language::English;
    std::function<float(const std::string&)> widthOf;
};

// Where line 1 of a dialogue that reaches the limit ends, in bytes and never inside a character. It is the text's
// length when all of it stays on line 1.
std::size_t findLineBreak(const std::string& text, const DialogueSpace& space);
