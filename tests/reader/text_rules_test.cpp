/*
 * Checks the text rules of the reader as plain functions, without a scene. Most tests compare a
 * written text with what becomes of it, and the cases lie close together so that they mark where a
 * rule stops. The line break test builds its input from the expected result by taking out the bar.
 */
#include "engine/strings.h"
#include "reader/line_split.h"
#include "reader/script_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Language;
using Cases = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

TEST(ScriptText, CleansADialogue) {
    // The first colon goes and a later one stays, even between digits. An ellipsis becomes three
    // dots only if the first one ends the text. The long run of curly quotes keeps one pair, so
    // only a limited number is removed.
    for (const auto& [written, shown] : Cases{
             {R"(He said: "at 10:30")", "He said at 10:30"},
             {"1:2 and 3:4", "12 and 3:4"},
             {"Well…", "Well..."},
             {"Well… no", "Well… no"},
             {"Well… no…", "Well… no…"},
             {"{“Hello”}", "Hello"},
             {"““““““””””””", "“”"},
         })
        EXPECT_EQ(withoutBracesAndCurlyQuotes(withoutQuotesAndColons(written)), shown);
}

TEST(ScriptText, PutsTheNameInPlaceOfItsMarkers) {
    // Each of the four spellings is replaced once, so the fifth marker, which repeats the first
    // spelling, stays.
    EXPECT_EQ(nameOnceInDialogue("[NAME], [ NAME], [NAME ], [ NAME ], [NAME]", "A B"), "A B, A B, A B, A B, [NAME]");
    // Speakers follow other rules than dialogues: "[ NAME ]" stays, and any bracketed word such as
    // "[x]" counts as a marker. Two markers joined by a hyphen are replaced once, two parted by a
    // blank both.
    for (const auto& [written, shown] : Cases{
             {"[NAME]", "A B"},
             {"Old [NAME ]", "Old A B"},
             {"[ NAME ]", "[ NAME ]"},
             {"[x]-[NAME]", "A B-[NAME]"},
             {"[x] [NAME]", "A B A B"},
         })
        EXPECT_EQ(nameSpeaker(written, "A B"), shown);
}

TEST(ScriptText, MatchesSpeakersAndPictureListsExactly) {
    EXPECT_TRUE(isVoiceOver("Voiceover"));
    EXPECT_FALSE(isVoiceOver("VOICEOVER"));
    EXPECT_TRUE(isLatinName("Jean-Luc 2"));
    EXPECT_FALSE(isLatinName("Zoé"));
    EXPECT_EQ(characterPictureNames("[ NA ]"), Names{});
    EXPECT_EQ(characterPictureNames("[NA] "), Names{"[NA] "});
    // Blanks are kept and a trailing comma adds an empty name, while a fourth name makes the whole
    // list empty.
    EXPECT_EQ(characterPictureNames("a, b,"), (Names{"a", " b", ""}));
    EXPECT_EQ(characterPictureNames("a,b,c,d"), Names{});
}

TEST(ScriptText, CutsAnswersAtTheirMarkers) {
    EXPECT_EQ(findAnswers("Well? [A] yes [ B ] no"), (Answers{"[A] yes ", "[ B ] no", std::nullopt}));
    // The answer of A ends only at the marker of B. Without B it runs to the end and takes the
    // text of C with it.
    EXPECT_EQ(findAnswers("[A] yes [C] no"), (Answers{"[A] yes [C] no", std::nullopt, "[C] no"}));
    // Of two forms of one marker, the later form decides and not the earlier place.
    EXPECT_EQ(findAnswers("[A] one [A ] two")[0], "[A ] two");
    EXPECT_EQ(findAnswers("[a] [D]"), Answers{});
}

TEST(ScriptText, KeepsABranchLineForItsBranch) {
    const auto shown = [](const char* text, int branch) {
        return withoutBracesAndCurlyQuotes(textForBranch(text, branch));
    };
    EXPECT_EQ(shown("{B}Hello", branchB), "Hello");
    EXPECT_EQ(shown("{ B}Hello", branchB), "Hello");
    EXPECT_EQ(shown("{ B }Hello", branchB), " Hello");
    EXPECT_EQ(shown("{B}Hello", branchC), "");
    // Without a known branch only the braces go and the letter stays in the text.
    EXPECT_EQ(shown("{B}Hello", noBranch), "BHello");
    EXPECT_EQ(shown("{B}Hello", 99), "BHello");
    EXPECT_EQ(shown("Hello", branchA), "Hello");
}

TEST(LineSplit, BreaksWhereTheLanguageAllows) {
    // Every character is 1 wide, the limit is 10 and the window ends at 14. The bar marks the break.
    for (const auto& [language, expected] : std::vector<std::pair<Language, std::string>>{
             {Language::English, "one two three| four"},
             {Language::English, "one two six-|and-ten"},
             {Language::English, "one two three|"},
             {Language::English, "one two six-!|"},
             {Language::English, "one two six-a|"},
             {Language::English, "one two| seventeenth row"},
             {Language::English, "abcdefghij|klmnopqrstuvwxyz"},
             {Language::Korean, "가나다 라마바| 사아자차카타파하"},
             {Language::Japanese, "あいうえおかきくけこ|さしす"},
             {Language::Japanese, "あいうえおかきくけこ。|"},
             {Language::Japanese, "aあいうえおかきく|けこさしすせ"},
             {Language::Chinese, "一二三四五六七八九十一二三|"},
             {Language::Chinese, "一二三四五六七八九十|一二三四五"},
             {Language::Chinese, "一二三四五六七八九|十，一二三四五"},
         }) {
        std::string text = expected;
        std::erase(text, '|');
        const DialogueSpace space{10, 14, language, [](const std::string& piece) {
                                      return static_cast<float>(engine::countCharacters(piece));
                                  }};
        // The break is a position in bytes, although the widths are counted in characters.
        EXPECT_EQ(text.insert(findLineBreak(text, space), "|"), expected);
    }
}

} // namespace
