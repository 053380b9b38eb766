/*
 * Launches the app in one language after another and compares the wordings it chooses, then checks
 * how a character's name leads to a script folder. Both depend on the language given at launch, so
 * each case has to launch before it asks.
 */
#include "resources/global_language.h"

#include "support/app_test.h"

namespace {

using Wording = AppTest;

TEST_F(Wording, FollowsTheDeviceLanguageAndIsEnglishForAnyOther) {
    // One letter for each language shows which column of the table was read. The table has no
    // column for other languages, so the E expected there proves the fallback to English.
    replaceResource("language.plist", R"(<plist><dict><key>Exit</key><dict>
        <key>en</key><string>E</string><key>fr</key><string>F</string><key>jp</key><string>J</string>
        <key>kr</key><string>K</string><key>zh</key><string>Z</string></dict></dict></plist>)");
    // Each expectation joins five texts with bars, in the order in which they are put together
    // below: the table's sentence, reading a chapter, reading an ending, the chapter and the
    // ending.
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "E|Read Chapter 2|Read ending 2|Chapter 2|Ending 2"},
        {Language::Other, "E|Read Chapter 2|Read ending 2|Chapter 2|Ending 2"},
        {Language::French, "F|Lire le chapitre 2|Lire la fin 2|Chapitre 2|Fin 2"},
        {Language::Japanese, "J|第2章を読みます|2を終えるのを読みなさい|第2章|2 を終える"},
        {Language::Korean, "K|제2장 읽기|엔딩2읽기|제2장|엔딩 2"},
        {Language::Chinese, "Z|請閱讀第2章|請閱讀结局2|第2章|結局 2"},
    };
    // Around an app name without spaces, which the texts run into on either side.
    const std::map<Language, std::string> invitations{
        {Language::English, "Check out this awesome story forApp ! If you wanna stay updated on the lastest news and "
                            "information!"},
        {Language::Other, "Check out this awesome story forApp ! If you wanna stay updated on the lastest news and "
                          "information!"},
        {Language::French, "Regardez cette super histoire deApp! Si vous voulez rester à jour sur les dernières "
                           "actualités et informations!"},
        {Language::Japanese, "もし、最新のニュースや情報が欲しければ、Appのすごいストーリーをチェックしてください"},
        {Language::Korean, "최신 속보와 정보를 받으시고 싶다면,App의 멋진 이야기를 확인하세요! "},
        {Language::Chinese, "為App來看這個傑出的故事吧!如果你想要持續更新最新消息和最新資訊!"},
    };
    for (const auto& [language, expected] : cases) {
        launch({.language = language});
        EXPECT_EQ(GlobalLanguage::inviteByAppName("App"), invitations.at(language));
        EXPECT_EQ(sentence("Exit") + "|" + GlobalLanguage::getCurrentChapter("2") + "|" +
                      GlobalLanguage::readEnding("2") + "|" + GlobalLanguage::Chapter("2") + "|" +
                      GlobalLanguage::ending("2"),
                  expected);
        // A key that the table lacks comes back unchanged.
        EXPECT_EQ(sentence("Not in the table"), "Not in the table");
    }
}

TEST_F(Wording, ANameInAnyLanguageFindsItsScriptFolder) {
    launch({.language = Language::Korean});
    // A full name is found anywhere inside the text, but "Renzo" alone is not enough. With two
    // names of one language the place in the text doesn't decide: Takuro stands first, yet
    // Itsuki's c3 wins over c4. Both spellings of the second character in 瑞瀬拓郎 lead to c4.
    const std::pair<const char*, const char*> cases[] = {
        {"렌조 카가미", "c1"},
        {"Mr Shion Aoyagi!", "c2"},
        {"伊月", "c3"},
        {"瑞瀬拓郎", "c4"},
        {"瑞瀨拓郎", "c4"},
        {"Takuro Mizuse and Itsuki", "c3"},
        {"Renzo Kagami 이츠키", "c3"}, // The device's language goes first.
        {"Renzo", ""},
        {"", ""},
    };
    for (const auto& [name, scripts] : cases)
        EXPECT_EQ(GlobalLanguage::exchangeCharacterName(name), scripts) << name;
}

} // namespace
