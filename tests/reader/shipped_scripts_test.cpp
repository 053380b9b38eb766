/*
 * Plays the scripts that come with the app in five languages, on phone and tablet, for each lead
 * and chapter, and checks that every line fits its place. The script is loaded a second time as
 * the expectation, and readSelectedScript moves through it in step with the reader, one tap or
 * answer for each written line. That step is kept through shared globals: the selected lead and
 * chapter, g_logCount and g_theSelectBranch have to be set before the reader uses them.
 */
#include "navigation/chapter_numbering.h"
#include "reader/reader_test.h"
#include "reader/reading_place.h"
#include "reader/script_text.h"

namespace {

using drive::Sight;

struct Edition {
    const char* name;
    Language language;
    friend void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }
};

// Reads every line of every script that comes with the app, those of all branches in one go.
class ShippedScriptsTest : public ReaderTest, public testing::WithParamInterface<std::tuple<Edition, bool>> {
protected:
    static Language language() { return std::get<Edition>(GetParam()).language; }

    // As long as the name scene allows.
    void takeLongestName(const std::string& letter) {
        std::string name;
        // First and last name are equally long, so the player's full name is two times the letters
        // plus a blank: 17 characters, or 11 in Chinese.
        for (int count = language() == Language::Chinese ? 5 : 8; count > 0; --count)
            name += letter;
        store().setString(key::firstName, name);
        store().setString(key::lastName, name);
        playerName = name + " " + name;
    }

    void readSelectedScript() {
        const std::string path = selectedScriptPath();
        const auto script = StoryScript::load(path);
        ASSERT_TRUE(script) << path;
        const ReadStory* reader = open<ReadStory>();
        for (int index = 0; script->isShown(index); ++index) {
            const std::string written = script->line(index).dialogue;
            // The reader passes such elements without a tap, so tapping for them would put script
            // and reader out of step.
            if (written.empty()) continue;
            SCOPED_TRACE(path + ": " + written);
            // The branch is switched to that of the coming line before the tap that leads to it,
            // or the reader would skip the line. "{C}" gives branchA + 2, which needs the branch
            // values to follow each other.
            if (written.starts_with('{')) g_theSelectBranch = branchA + written[1] - 'A';
            // The first line is already there when the scene opens.
            if (index > 0) answers().empty() ? tapPage() : answer(0);
            seconds(0.2f);
            if (!answers().empty()) {
                checkAnswers();
                continue;
            }
            // An impatient tap is the surest way to lose a line to the background that follows it.
            if (!isDialogueWhole()) tapPage();
            seconds(0.5f);
            ASSERT_EQ(layer<ReadStory>(), reader) << "the line is gone before it can be read";
            checkDialogue(written);
            checkSpeaker(*reader->child<Label>(ReadStory::tagNameLabel));
        }
        tapPage();
        EXPECT_EQ(sceneName(), "NextChapterLoading") << path;
    }

private:
    void checkDialogue(const std::string& written) {
        // The expectation goes through the name, branch and quote rules in turn, with the branch
        // that was set for this line.
        const std::string spoken = textForBranch(nameOnceInDialogue(written, playerName), g_theSelectBranch);
        EXPECT_EQ(dialogue(), withoutQuotesAndColons(spoken));
        EXPECT_TRUE(isDialogueWhole());
        if (const auto second = row(ReadStory::tagSecondLine)) {
            // The blank at a break stays with the second row, so a row that starts with anything
            // else has cut a word in two.
            EXPECT_TRUE(second->text->starts_with(' ')) << "a word is parted before " << *second->text;
            EXPECT_LE(second->box.right(), at(0.9f, 0).x) << "the second row runs into the tap hint";
        }
    }

    void checkSpeaker(const Label& speaker) {
        if (speaker.text.empty()) return;
        const Rect name = speaker.boxInWindow(), box = pictures("story_chapter_name_black.png").at(0).seen;
        // Two opposite corners are enough to prove that an upright rectangle lies inside another.
        EXPECT_TRUE(box.contains({name.x, name.y}) && box.contains({name.right(), name.top()})) << speaker.text;
    }

    void checkAnswers() {
        for (const Sight& button : answers()) {
            const auto& label = dynamic_cast<const Label&>(*button.node->children().back());
            const Rect box = label.boxInWindow();
            // The size of the text is measured from the label's left and top edges, since the text
            // may be larger than the label's own box. Heights grow upwards: a top of 300 and a
            // text 120 high end at 180, which must not be below the button.
            EXPECT_LE(box.x + label.textSize().width, button.box.right()) << label.text;
            EXPECT_GE(box.top() - label.textSize().height, button.box.y) << label.text;
        }
    }

    // Has to match the stored names, because the expected dialogues are built from it.
    std::string playerName;
};

TEST_P(ShippedScriptsTest, EveryLineIsShownWholeBesideTheLongestName) {
    launchAsReturningPlayer({std::get<bool>(GetParam()) ? tabletScreen : Device{}.screen, language()});
    for (const char* widestLetter : {"W", "名"}) {
        takeLongestName(widestLetter);
        for (int lead = 0; !characterAt(lead).empty(); ++lead) {
            currentSelectCharacter = lead;
            // All leads have the same prologue.
            for (int chapter = lead == 0 ? 0 : 1; chapter <= selectedChapterCounts().lastNumber(); ++chapter) {
                currentSelectChapter = chapter;
                // Each script has to start at its first line, not where the last one ended.
                g_logCount = 0;
                readSelectedScript();
            }
        }
    }
    EXPECT_THAT(missingResources(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ShippedScriptsTest,
    testing::Combine(testing::Values(Edition{"English", Language::English}, Edition{"French", Language::French},
                                     Edition{"Japanese", Language::Japanese}, Edition{"Korean", Language::Korean},
                                     Edition{"Chinese", Language::Chinese}),
                     testing::Bool()),
    [](const auto& test) {
        // The names have to be unique and free of blanks and signs, as in "FrenchOnTablet".
        return std::get<Edition>(test.param).name + std::string(std::get<bool>(test.param) ? "OnTablet" : "OnPhone");
    });

} // namespace
