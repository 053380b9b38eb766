#include "reader/read_story.h"

#include "reader/script_text.h"

namespace {

constexpr std::array answerTexts{&g_branchString_A, &g_branchString_B, &g_branchString_C};
// Of the button's width, on the left of an answer.
constexpr float answerMargin = 0.05f;

void addAnswerLabel(Button& button, const std::string& answer) {
    const Size plate = button.size();
    // A long answer starts at the top, to have room for two rows. Both layouts judge by the phone's font.
    const float answerWidth = make<Label>(answer, fileFont(storyFontFile, 40))->size().width;
    const bool isShort = answerWidth < phoneOrTablet(0.8f, 0.7f) * plate.width;
    const Vec2 place = plate.at(answerMargin, isShort ? phoneOrTablet(0.75f, 0.7f) : 1);

    Label* label = addLabel(button, answer, fileFont(storyFontFile, phoneOrTablet(40, 50)), place, 10);
    label->anchor = {0, 1.1f};
    // The rows wrap as far from the frame's right as they start from its left, or they run over it.
    label->box = {(1 - 2 * answerMargin) * plate.width, plate.height};
    label->visible = button.visible;
}

} // namespace

void ReadStory::noteAnswers(const std::string& dialogue) {
    const Answers answers = findAnswers(dialogue);
    for (std::size_t index = 0; index < answers.size(); ++index) {
        if (!answers[index]) continue;
        *answerTexts[index] = *answers[index];
        noChoicePending = false;
    }
}

void ReadStory::forgetAnswers() {
    for (std::string* text : answerTexts)
        *text = noAnswer;
}

void ReadStory::openChoice() {
    add(selectBanchLayer(), 10, tagChoicePopup)->position = at(0.5f, 0.5f);
    unscheduleAll();
    forgetAnswers();
}

Handle<Sprite> ReadStory::selectBanchLayer() {
    auto backdrop = make<Sprite>(SYSTEM_LANGUAGE + SYSTEM_UI + "touming_bg.png");
    const auto answerButton = [&](const std::string& answer, float height, void (ReadStory::*callback)()) {
        auto plate = button(languageArt("story_fenzhi_bg.png"), backdrop->size().at(0.5f, height), callback);
        plate->visible = answer != noAnswer;
        addAnswerLabel(*plate, withoutBrackets(answer));
        return plate;
    };
    const std::vector buttons{
        answerButton(g_branchString_A, 0.7f, &ReadStory::ACallback),
        answerButton(g_branchString_B, 0.5f, &ReadStory::BCallback),
        answerButton(g_branchString_C, 0.3f, &ReadStory::CCallback),
    };
    addMenu(*backdrop, buttons, 3);
    return backdrop;
}

void ReadStory::ACallback() {
    chooseBranch(branchA);
}

void ReadStory::BCallback() {
    chooseBranch(branchB);
}

void ReadStory::CCallback() {
    chooseBranch(branchC);
}

void ReadStory::chooseBranch(int branch) {
    // The settings popup hides the answers, but doesn't keep touches from them.
    if (!g_isColoseSettingLayer) return;
    noChoicePending = true;
    removeChild(tagChoicePopup);
    g_theSelectBranch = branch;
    ++g_logCount;
    readToSpeed();
}
