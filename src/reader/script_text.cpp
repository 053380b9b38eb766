/*
 * Recognises the markers that writers put into script texts, and cleans the texts for display.
 * Square brackets mark the player's name and the answers to a choice, braces mark lines for one
 * branch. Most markers are accepted with stray spaces, through short lists of exact spellings. The
 * branch cut relies on the second cleaning, which removes a brace it may leave behind.
 */
#include "reader/script_text.h"

#include "engine/strings.h"

#include <algorithm>

namespace {

constexpr std::size_t notFound = std::string::npos;
// The order must match branchA to branchC, as a branch picks its letter by its distance from
// branchA.
constexpr std::string_view answerLetters = "ABC";

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> forms) {
    return std::ranges::find(forms, text) != forms.end();
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

void replaceFirst(std::string& text, std::string_view piece, std::string_view replacement) {
    const std::size_t position = text.find(piece);
    // Text without the piece stays as it is.
    if (position != notFound) text.replace(position, piece.size(), replacement);
}

// The forms have a "?" for the letter. Of those that occur, the last one listed decides.
std::size_t findMarker(const std::string& text, std::initializer_list<const char*> forms, char letter) {
    std::size_t marker = notFound;
    // Each form is copied, because the letter is written into it.
    for (std::string form : forms) {
        std::ranges::replace(form, '?', letter);
        if (const std::size_t position = text.find(form); position != notFound) marker = position;
    }
    return marker;
}

std::size_t findChoiceMarker(const std::string& text, char letter) {
    return findMarker(text, {"[?]", "[ ?]", "[ ? ]", "[? ]"}, letter);
}

bool hasBranchMarker(const std::string& text, char letter) {
    return findMarker(text, {"{?}", "{ ?}", "{? }", "{ ? }"}, letter) != notFound;
}

} // namespace

bool isVoiceOver(std::string_view speaker) {
    // The whole value has to match, with case and spaces.
    return isOneOf(speaker, {"voice-over", "voice over", "Voice-over", "Voice-Over", "Voice Over", "Voice over",
                             "Voiceover", "null"});
}

bool isLatinName(std::string_view name) {
    // Works on bytes, so an accented letter in UTF-8 fails, and so does a dot or an apostrophe.
    return !name.empty() && std::ranges::all_of(name, [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || isDigit(byte) || byte == ' ' ||
               byte == '-';
    });
}

std::vector<std::string> characterPictureNames(std::string_view value) {
    if (isOneOf(value, {"[NA]", "[ NA]", "[NA ]", "[ NA ]"}) || std::ranges::count(value, ',') > 2) return {};
    // Starts with one name, so back() is valid from the first byte on. Spaces after a comma stay
    // in the name, and an empty value gives one empty name.
    std::vector<std::string> names(1);
    for (const char byte : value) {
        if (byte == ',')
            names.emplace_back();
        else
            names.back() += byte;
    }
    return names;
}

std::string nameSpeaker(std::string speaker, const std::string& playerName) {
    // The forms run one after another on the changed text. With the player "Yui", "[NAME] [NAME]"
    // becomes "Yui [NAME]" by the first form and "Yui Yui" by the third.
    for (const char* form : {"[NAME]", "[NAME] ", " [NAME]", "[ NAME]", "[NAME ]"}) {
        if (speaker.find(form) == notFound) continue;
        speaker = speaker.substr(0, speaker.find('[')) + playerName + speaker.substr(speaker.find(']') + 1);
    }
    return speaker;
}

std::string nameOnceInDialogue(std::string dialogue, const std::string& playerName) {
    for (const char* form : {"[NAME]", "[ NAME]", "[NAME ]", "[ NAME ]"})
        replaceFirst(dialogue, form, playerName);
    return dialogue;
}

// For "[A]Yes[B]No", C is absent, B is found at 6 and runs to the end as "[B]No", and A then takes
// the 6 bytes before it, "[A]Yes". The markers are expected in the order A, B, C.
Answers findAnswers(const std::string& dialogue) {
    Answers answers;
    // Backwards, since each answer ends at the marker of the next letter.
    std::size_t nextMarker = notFound;
    // The index is unsigned, so it is tested before it is lowered; the body sees 2, 1, 0.
    for (std::size_t index = answers.size(); index-- > 0;) {
        const std::size_t marker = findChoiceMarker(dialogue, answerLetters[index]);
        if (marker != notFound) answers[index] = dialogue.substr(marker, nextMarker - marker);
        nextMarker = marker;
    }
    return answers;
}

std::string withoutBrackets(std::string answer) {
    std::erase_if(answer, [](char byte) { return byte == '[' || byte == ']'; });
    return answer;
}

// Without a choice, or without any branch marker, the text comes back unchanged. On branch B,
// "{B}Hello" gives "Hello" and "{A}Hello" gives nothing.
std::string textForBranch(const std::string& dialogue, int branch) {
    const auto isMarkedFor = [&](char letter) { return hasBranchMarker(dialogue, letter); };
    const bool hasChosen = branch >= branchA && branch <= branchC;
    if (!hasChosen || std::ranges::none_of(answerLetters, isMarkedFor)) return dialogue;
    if (!isMarkedFor(answerLetters[branch - branchA])) return "";
    // Counts three characters, not bytes. A form with a space, such as "{ B}Hello", keeps its "}"
    // here and loses it in withoutBracesAndCurlyQuotes().
    return dialogue.substr(engine::firstCharacters(dialogue, 3).size());
}

std::string withoutQuotesAndColons(std::string_view dialogue) {
    std::string cleaned;
    for (std::size_t index = 0; index < dialogue.size(); ++index) {
        const char byte = dialogue[index];
        // In "Ren: at 10:30" the first colon follows a letter and goes, the second follows a digit
        // and stays.
        const bool followsDigit = index >= 2 && isDigit(dialogue[index - 1]);
        if (byte != '"' && (byte != ':' || followsDigit)) cleaned += byte;
    }
    constexpr std::string_view ellipsis = "…";
    // The first ellipsis must also be the last: "Wait…" is spelt out, "Well… wait…" is not. That
    // is why replacing the first occurrence hits the final one.
    if (cleaned.ends_with(ellipsis) && cleaned.find(ellipsis) == cleaned.size() - ellipsis.size())
        replaceFirst(cleaned, ellipsis, "...");
    return cleaned;
}

std::string withoutBracesAndCurlyQuotes(std::string dialogue) {
    std::erase_if(dialogue, [](char byte) { return byte == '{' || byte == '}'; });
    // A curly quote takes several bytes in UTF-8, so it is searched as a string and can't be
    // erased by byte like the braces.
    for (const char* quote : {"“", "”"}) {
        for (int pass = 0; pass < 5; ++pass)
            replaceFirst(dialogue, quote, "");
    }
    return dialogue;
}
