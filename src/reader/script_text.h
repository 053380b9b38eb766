#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the texts of a script line mean: their markers, and the cleaning that they get before they are shown.

// The values of g_theSelectBranch.
inline constexpr int noBranch = 0;
inline constexpr int branchA = 1;
inline constexpr int branchB = 2;
inline constexpr int branchC = 3;

// Whether this "Character" value stands for no speaker.
bool isVoiceOver(std::string_view speaker);
// Whether the story's own font has the letters of this name.
bool isLatinName(std::string_view name);
// The pictures that a "Character_Pic" value puts on stage, left to right; none for "[NA]" or more than three.
std::vector<std::string> characterPictureNames(std::string_view value);

// For each form of the name marker that the speaker contains, replaces its first bracketed span.
std::string nameSpeaker(std::string speaker, const std::string& playerName);
// Replaces the first occurrence of each form of the name marker.
std::string nameOnceInDialogue(std::string dialogue, const std::string& playerName);

// The answers A, B and C that a dialogue offers, each from its marker on.
using Answers = std::array<std::optional<std::string>, 3>;
Answers findAnswers(const std::string& dialogue);
std::string withoutBrackets(std::string answer);

// What is left of a dialogue for a player on that branch: nothing of a line that is meant for another.
std::string textForBranch(const std::string& dialogue, int branch);

// The first cleaning: drops straight double quotes and colons (but not that of "10:30"), and spells out a final "…".
std::string withoutQuotesAndColons(std::string_view dialogue);
// The second: drops braces, and five each of the curly double quotes.
std::string withoutBracesAndCurlyQuotes(std::string dialogue);
