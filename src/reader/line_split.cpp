#include "reader/line_split.h"

#include "engine/strings.h"

#include <algorithm>
#include <numeric>

using engine::characterStart;
using engine::Language;

namespace {

constexpr std::size_t japaneseCharacterBytes = 3;
constexpr const char* wordSeparators = " -";

// Where the text would reach the limit if all its bytes were equally wide.
std::size_t estimateCut(const std::string& text, const DialogueSpace& space) {
    const float length = static_cast<float>(text.size());
    const float width = space.widthOf(text);
    const float bytesOver = (width - space.limit) / (width / length);
    return static_cast<std::size_t>(std::clamp(length - bytesOver, 0.0f, length));
}

// A blank begins line 2; a hyphen ends line 1.
std::size_t cutAtSeparator(const std::string& text, std::size_t separator) {
    return text[separator] == '-' ? separator + 1 : separator;
}

std::size_t endOfWord(const std::string& text, std::size_t cut) {
    const std::size_t separator = text.find_first_of(wordSeparators, cut);
    return separator == std::string::npos ? text.size() : cutAtSeparator(text, separator);
}

std::size_t cutFromLimitOn(const std::string& text, const DialogueSpace& space) {
    const bool japanese = space.language == Language::Japanese;
    std::size_t cut = estimateCut(text, space);
    cut = japanese ? characterStart(text, cut - cut % japaneseCharacterBytes) : endOfWord(text, cut);

    // Neither a lone mark nor a lone byte makes a second line.
    const std::string rest = text.substr(cut, cut);
    if (rest == "," || rest == "!" || rest == "?" || rest == "~" || rest == (japanese ? "。" : "."))
        cut += japanese ? japaneseCharacterBytes : 1;
    if (cut + 1 == text.size()) ++cut;
    return characterStart(text, cut);
}

// The most whole characters of the first `length` bytes that stay within the limit.
std::size_t longestFit(const std::string& text, std::size_t length, const DialogueSpace& space) {
    std::size_t fits = 0;
    for (std::size_t tooWide = length + 1; fits + 1 < tooWide;) {
        const std::size_t bytes = std::midpoint(fits, tooWide);
        (space.widthOf(text.substr(0, characterStart(text, bytes))) <= space.limit ? fits : tooWide) = bytes;
    }
    return characterStart(text, fits);
}

bool startsWithClosingMark(std::string_view text) {
    constexpr std::string_view closingMarks = "，。、；！？」』）";
    return !text.empty() && closingMarks.find(engine::firstCharacters(text, 1)) != std::string_view::npos;
}

std::size_t cutWithinLimit(const std::string& text, std::size_t length, const DialogueSpace& space) {
    const std::size_t cut = longestFit(text, length, space);
    if (cut == 0) return cut;

    const bool hasBlanks = space.language != Language::Chinese && space.language != Language::Japanese;
    if (hasBlanks && text[cut] != ' ') {
        const std::size_t separator = text.find_last_of(wordSeparators, cut - 1);
        if (separator != std::string::npos && separator > 0) return cutAtSeparator(text, separator);
    }
    // A comma or a full stop takes its character along to line 2.
    return startsWithClosingMark(std::string_view(text).substr(cut)) ? characterStart(text, cut - 1) : cut;
}

} // namespace

std::size_t findLineBreak(const std::string& text, const DialogueSpace& space) {
    const std::size_t cut = cutFromLimitOn(text, space);
    return space.widthOf(text.substr(0, cut)) > space.edge ? cutWithinLimit(text, cut, space) : cut;
}
