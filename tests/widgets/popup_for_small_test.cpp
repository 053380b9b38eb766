#include "support/app_test.h"
#include "widgets/popups.h"

namespace {

using SmallPopup = AppTest;

TEST_F(SmallPopup, ItsTextsHaveTheirSizesAndFitThePanelInEveryLanguageAndLayout) {
    const std::pair<Language, float> phoneSizes[] = {
        {Language::English, 43}, {Language::French, 35},  {Language::Japanese, 40},
        {Language::Korean, 43},  {Language::Chinese, 43},
    };
    for (const auto& [language, phoneSize] : phoneSizes) {
        for (const Size screen : {Device().screen, tabletScreen}) {
            launch({.screen = screen, .language = language});
            const std::string title = sentence("No Network Detected");
            for (const char* key : {"Network_failed", "Network connection is not available"}) {
                session->layer()->add(messagePopup(title, sentence(key), [] {}), 100);
                const Rect panel = pictures("popup_small_bg.png").back().box;
                const auto expectText = [&](const std::string& text, float fontSize) {
                    const drive::Sight label = findText(text).value();
                    EXPECT_EQ(dynamic_cast<const Label&>(*label.node).font.size, fontSize) << text;
                    EXPECT_LT(label.box.width, panel.width) << text;
                };
                expectText(title, phoneOrTablet(53, 60));
                expectText(sentence(key), phoneOrTablet(phoneSize, 55.0f));
            }
        }
    }
}

} // namespace
