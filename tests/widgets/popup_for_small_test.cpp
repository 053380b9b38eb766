/*
 * Shows each sentence in a small popup, in the five languages and on two screen sizes, and checks
 * the font sizes and that the texts stay clear of the panel's edges, the button and each other.
 * The app is launched anew for each pair of language and screen, and then one popup after another
 * is added, measured and removed.
 */
#include "support/app_test.h"
#include "widgets/popups.h"

namespace {

using SmallPopup = AppTest;

// The sentences that the scenes show in a small popup, as title and content.
const std::pair<const char*, const char*> popupSentences[] = {
    {"No Network Detected", "Network_failed"},
    {"No Network Detected", "Network connection is not available"},
    {"Exit", "Are you sure to exit this app?"},
    {"Invite Friend", "Please enter code!"},
    {"Invite Friend", "Operation failed！"},
    {"Invite Friend", "Successful operation!"},
    {"Name Setting", "Please enter your player name"},
    {"Name Setting", "8 characters maximum"},
    {"Email Setting", "Please input the correct email!"},
};

TEST_F(SmallPopup, ItsTextsHaveTheirSizesAndFitBetweenItsEdgesAndButtonInEveryLanguageAndLayout) {
    // Sizes of the content on a phone. Tablets use 55 in each language, so French content is 35 on
    // a phone and 55 on a tablet, while its title is 53 and 60 as in the others.
    const std::pair<Language, float> phoneSizes[] = {
        {Language::English, 43}, {Language::French, 35},  {Language::Japanese, 40},
        {Language::Korean, 43},  {Language::Chinese, 43},
    };
    for (const auto& [language, phoneSize] : phoneSizes) {
        for (const Size screen : {Device().screen, tabletScreen}) {
            launch({.screen = screen, .language = language});
            for (const auto& [titleKey, contentKey] : popupSentences) {
                const std::string title = sentence(titleKey);
                const std::string content = sentence(contentKey);
                session->layer()->add(messagePopup(title, content, [] {}), 100, tagRequestLayer);
                const Rect panel = pictures("popup_small_bg.png").back().box;
                const Rect ok = pictures("ok_btn.png").back().box;
                const auto boxOf = [&](const std::string& text, float fontSize) {
                    const drive::Sight label = findText(text).value();
                    // The cast to a reference throws if the node found is not a Label.
                    EXPECT_EQ(dynamic_cast<const Label&>(*label.node).font.size, fontSize) << text;
                    EXPECT_GT(label.box.x, panel.x) << text;
                    EXPECT_LT(label.box.x + label.box.width, panel.x + panel.width) << text;
                    return label.box;
                };
                const Rect titleBox = boxOf(title, phoneOrTablet(53, 60));
                const Rect contentBox = boxOf(content, phoneOrTablet(phoneSize, 55.0f));
                // With y up, the order from the top is panel edge, title, content, button, and the
                // boxes may not even touch.
                EXPECT_LT(titleBox.y + titleBox.height, panel.y + panel.height) << title;
                EXPECT_LT(contentBox.y + contentBox.height, titleBox.y) << content;
                EXPECT_GT(contentBox.y, ok.y + ok.height) << content;
                // Titles repeat in the table, so a popup left in place could be found instead of
                // the next one.
                session->layer()->removeChild(tagRequestLayer);
                frames(1);
            }
        }
    }
}

} // namespace
