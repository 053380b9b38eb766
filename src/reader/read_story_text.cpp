/*
 * Turns the texts of a script line into labels, and measures them to fit the screen. The speaker's
 * name gets a box that stretches with it, and the dialogue is cut into at most two lines whose
 * widths later time the reveal. Measuring and drawing go through the same label functions, so a
 * change of font or size reaches both.
 */
#include "reader/read_story.h"

#include "app/store_keys.h"
#include "reader/line_split.h"
#include "reader/script_text.h"

namespace {

constexpr float nameFontSize = 48;

Handle<Label> makeNameLabel(const std::string& name) {
    // An empty name isn't Latin either, so it takes this path.
    if (!isLatinName(name)) return make<Label>(name, systemFont(nameFontSize));
    auto label = make<Label>(name, fileFont(storyFontFile, nameFontSize));
    label->maxLineWidth = windowSize().width;
    return label;
}

float dialogueFontSize() {
    if (isTablet()) return deviceLanguage() == Language::Japanese ? 46 : 50;
    return deviceLanguage() == Language::English ? 40 : 35;
}

} // namespace

std::string ReadStory::playerName() {
    // The space is there even when both names are empty.
    return store().getString(key::firstName) + " " + store().getString(key::lastName);
}

std::string ReadStory::replaceNameForChacter(std::string text) {
    return nameSpeaker(std::move(text), playerName());
}

std::string ReadStory::replaceName(std::string text) {
    return nameOnceInDialogue(std::move(text), playerName());
}

std::string ReadStory::formateDialogue(const std::string& text) {
    return withoutQuotesAndColons(text);
}

std::string ReadStory::formateDialogueAgain(const std::string& text) {
    return withoutBracesAndCurlyQuotes(text);
}

Handle<Label> ReadStory::showCharacterDalog(const std::string& text) {
    return make<Label>(text, systemFont(dialogueFontSize()));
}

Size ReadStory::getCharSize(const std::string& text) {
    Size nameSize = makeNameLabel(text)->size();
    // Names in the system font get 100 units more, which makes the box stretch sooner.
    if (!isLatinName(text)) nameSize.width += 100;
    return nameSize;
}

// In a box 200 wide, a name of 240 gives a scale of 240 / 200 * 1.5 = 1.8, while one of 199 leaves
// it at 1.
void ReadStory::setNameBgSize(Size nameSize) {
    const float boxWidth = nameBox->size().width;
    // A box whose picture is missing has no width to stretch.
    nameBox->scale.x = boxWidth > 0 && nameSize.width >= boxWidth ? nameSize.width / boxWidth * 1.5f : 1;
}

void ReadStory::showCharacterName(const std::string& text) {
    nameBox->visible = !text.empty();
    if (nameBox->visible) setNameBgSize(getCharSize(text));

    // Removing the old label first keeps a single node under this tag.
    removeChild(tagNameLabel);
    nameLabel = add(makeNameLabel(text), 10, tagNameLabel);
    nameLabel->anchor = lowerLeft;
    nameLabel->position = at(0.05f, phoneOrTablet(isLatinName(text) ? 0.16f : 0.18f, 0.14f));
}

// With a window 1334 wide and a margin of 350, the limit is 984. A dialogue of 1200 is cut and
// sets secondLineWidth to 216; one of 900 stays whole, leaves secondLineText empty and doesn't
// touch secondLineWidth.
void ReadStory::splitIntoLines(const std::string& dialogue) {
    const DialogueSpace space{
        .limit = windowSize().width - phoneOrTablet(350.0f, 500.0f),
        .edge = windowSize().width * (1 - dialogueLeft),
        .language = deviceLanguage(),
        .widthOf = [](const std::string& text) { return showCharacterDalog(text)->size().width; },
    };
    const float wholeWidth = space.widthOf(dialogue);
    std::size_t cut = dialogue.size();
    if (wholeWidth >= space.limit) {
        cut = findLineBreak(dialogue, space);
        // The overflow, not its own width, times the reveal of line 2.
        secondLineWidth = wholeWidth - space.limit;
    }
    firstLineText = dialogue.substr(0, cut);
    firstLineWidth = space.widthOf(firstLineText);
    // A cut at the very end is still valid for substr() and gives an empty second line.
    secondLineText = dialogue.substr(cut);
}
