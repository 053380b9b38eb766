#pragma once

#include "app/store_keys.h"
#include "reader/read_story.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

// Plays the reader, on scripts that the test writes.
class ReaderTest : public AppTest {
protected:
    struct Line {
        std::string dialogue{};
        std::string speaker = nullValue;
        std::string background = nullValue;
        std::string figures = nullValue;
        std::string music = nullValue;
        std::string sound = nullValue;
    };
    using Script = std::vector<Line>;

    // Takes two rows in English, on phones and on tablets.
    static inline const std::string longText =
        "The ferry was late again that evening, and nobody on the quay seemed to mind it in the very least.";

    // With the last element that is never shown.
    static std::string toJson(Script script) {
        script.emplace_back();
        std::string json;
        for (const Line& line : script) {
            json += (json.empty() ? "[" : ",") + (R"({"Dialogue":")" + line.dialogue) + R"(","Character":")" +
                    line.speaker + R"(","Background_Pic":")" + line.background + R"(","Character_Pic":")" +
                    line.figures + R"(","Background_Music":")" + line.music + R"(","Effect_Sound":")" + line.sound +
                    R"("})";
        }
        return json + "]";
    }

    // Lines that read "Line 0", "Line 1" and so on.
    static Script numberedLines(int count) {
        Script script;
        for (int index = 0; index < count; ++index)
            script.push_back({"Line " + std::to_string(index)});
        return script;
    }

    // Launches the app with this text as the first lead's first chapter, which it selects.
    void launchWith(const std::string& json, const Device& device = {}) {
        for (const std::string language : {"english", "french", "japanese", "korean", "china"})
            replaceResource("kvl/res/language/" + language + "/c1/1.json", json);
        launchAsReturningPlayer(device);
        currentSelectChapter = 1;
        forgetEvents();
    }

    // Opens the reader on the script, with its first line about to be revealed.
    void begin(const Script& script, const Device& device = {}) {
        launchWith(toJson(script), device);
        open<ReadStory>();
    }
    // The same, and waits until that line is there.
    void read(const Script& script, const Device& device = {}) {
        begin(script, device);
        awaitReveal();
    }

    void awaitReveal() { seconds(3); }
    // Clear of every button.
    void tapPage() { tap(at(0.05f, 0.5f)); }
    void readOn() {
        tapPage();
        awaitReveal();
    }
    void openMenuBar() {
        tapButton("story_set_arrow.png");
        seconds(0.25f);
    }

    // The answer buttons from the top.
    std::vector<drive::Sight> answers() const { return pictures("story_fenzhi_bg.png"); }
    void answer(int index) { tap(answers().at(index).box.centre()); }

    // The label in that row of the dialogue, if it has a text.
    std::optional<drive::Sight> row(int tag) const {
        for (const drive::Sight& sight : session->look()) {
            if (sight.text && !sight.text->empty() && sight.node->parent()->tag == tag) return sight;
        }
        return std::nullopt;
    }
    std::string dialogue() const {
        std::string text;
        for (const int tag : {ReadStory::tagFirstLine, ReadStory::tagSecondLine})
            text += row(tag) ? *row(tag)->text : "";
        return text;
    }
    // Whether none of the dialogue is still to be revealed or off the screen.
    bool isDialogueWhole() const {
        return std::ranges::all_of(std::array{ReadStory::tagFirstLine, ReadStory::tagSecondLine},
                                   [&](int tag) { return !row(tag) || isWhole(*row(tag)); });
    }
    static bool isWhole(const drive::Sight& sight) {
        return sight.seen.width > sight.box.width - 0.5f && sight.seen.height > sight.box.height - 0.5f;
    }

    // Each dialogue that appears, until the condition holds.
    std::vector<std::string> watchUntil(const std::function<bool()>& condition) {
        std::vector<std::string> seen;
        EXPECT_TRUE(waitUntil([&] {
            const std::string text = dialogue();
            if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
            return condition();
        }));
        return seen;
    }
};
