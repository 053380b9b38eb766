/*
 * Gives the navigation tests a fixture that writes made-up stories and scripts over the app's
 * resources, opens scenes at a chosen chapter and measures what they show. Stories are replaced
 * before a launch, while the helpers that open or inspect scenes need a running app. The helpers
 * keep no state of their own: the lead and chapter pass to the scenes through
 * currentSelectCharacter, currentSelectChapter and the store.
 */
#pragma once

#include "app/store_keys.h"
#include "navigation/choose_story.h"
#include "navigation/next_chapter_loading.h"
#include "support/app_test.h"

#include <array>
#include <gmock/gmock.h>

// A story is written as its records' types: 1 the lead's own prologue, 2 a chapter, 3 an ending.
inline constexpr const char* fiveChapters = "2222233";
inline constexpr const char* fiveChaptersWithPrologue = "12222233";

// Indexed by lead, in the same order as headPictures. A name is also the store key of that lead's
// saved chapter. useStories takes at most five stories, since at() throws beyond the last name.
inline constexpr std::array leadNames{"Renzo Kagami", "Shion Aoyagi", "Itsuki", "Takuro Mizuse", "A Fifth"};
inline constexpr std::array headPictures{"role_renzo_kagami.png", "role_shion_aoyagi.png", "role_itsuki.png",
                                         "role_takuro_mizuse.png"};
inline constexpr const char* readPlate = "choose_chapter_btn.png";
inline constexpr std::array allLanguages{Language::English, Language::French, Language::Japanese, Language::Korean,
                                         Language::Chinese};

class NavigationTest : public AppTest {
protected:
    // From the next launch on, there is one lead for each of these stories. Their ids count from 1.
    void useStories(const std::vector<std::string>& stories, const std::string& steps = "3") {
        std::string leads, chapters;
        for (std::size_t lead = 0; lead < stories.size(); ++lead) {
            const std::string id = '"' + std::to_string(lead + 1) + '"';
            std::string records;
            for (const char type : stories[lead])
                append(records, std::string(R"({"chapter_type": ")") + type + R"("})");
            append(leads, R"({"character_id": )" + id + R"(, "name": ")" + leadNames.at(lead) + R"("})");
            append(chapters, id + ": [" + records + "]");
        }
        replaceResource("kvl/UpdateUser.json", R"({"code": "200", "content": {"user_id": "1", "steps": ")" + steps +
                                                   R"(", "characters": [)" + leads + R"(], "chapters": {)" + chapters +
                                                   "}}}");
    }

    // Makes each English script, such as "c1/2", a single line that says its name.
    void useShortScripts(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            replaceResource("kvl/res/language/english/" + name + ".json", "[" + line(name) + "," + line("end") + "]");
    }

    void expectReaderOn(const std::string& script) {
        ASSERT_TRUE(waitForScene("ReadStory")) << sceneName();
        seconds(1);
        EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr(script)));
    }

    // currentSelectCharacter must be set first, because it picks the name under which the chapter
    // is saved.
    void openChooserAt(int chapter) {
        store().setInt(leadNames.at(currentSelectCharacter), chapter);
        open<ChooseStory>();
        finishSlide();
    }

    // The chapter is the one just read, so the scene offers the next: 1 leads to chapter 2, and 0
    // to the first.
    void openInterludeAfter(int chapter) {
        currentSelectChapter = chapter;
        open<NextChapterLoading>();
    }

    void finishSlide() { seconds(0.25f); }

    void swipe(float distance) {
        drag(at(0.6f, 0.05f), at(0.6f, 0.05f) + Vec2{distance, 0});
        finishSlide();
    }

    // Takes the first match. If the picture is not shown, at(0) throws, which fails the test.
    Rect boxOf(const std::string& picture) const { return pictures(picture).at(0).box; }

    // The caption is not cut off, and none of it lies outside the read plate.
    void expectOnPlate(const std::string& caption) const {
        const auto sight = findText(caption);
        ASSERT_TRUE(sight) << caption;
        const Size text = dynamic_cast<const Label&>(*sight->node).textSize();
        const Rect box = sight->box, plate = boxOf(readPlate);
        EXPECT_LE(text.height, box.height) << caption;
        // The text starts at the box's upper left corner and y grows upward. Two opposite corners
        // on the plate are enough, as both areas are upright rectangles.
        EXPECT_TRUE(plate.contains({box.x, box.top()})) << caption;
        EXPECT_TRUE(plate.contains({box.x + text.width, box.top() - text.height})) << caption;
    }

private:
    static void append(std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; }

    // The dialogue goes in unescaped, so it must hold no quotes or backslashes.
    static std::string line(const std::string& dialogue) {
        return R"({"Background_Pic": "null", "Character_Pic": "null", "Character": "voice-over", "Dialogue": ")" +
               dialogue + R"(", "Background_Music": "null", "Effect_Sound": "null"})";
    }
};
