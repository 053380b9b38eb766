#pragma once

#include "engine/text_input.h"
#include "support/app_test.h"
#include "widgets/polling_layer.h"

#include <gmock/gmock.h>

using Texts = std::vector<std::string>;
using HostCalls = std::vector<Texts>;

// Fills in the inputs of the running scene, which are counted from the left.
class FormTest : public AppTest {
protected:
    std::vector<engine::TextInput*> inputs() const {
        std::vector<engine::TextInput*> found;
        collectInputs(*session->layer(), found);
        return found;
    }

    Texts inputTexts() const {
        Texts all;
        for (const auto* input : inputs())
            all.push_back(input->text());
        return all;
    }

    // Empties each input, taps it and types its new text.
    void fillIn(const Texts& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            inputs().at(i)->setText("");
            tap(inputs().at(i)->boxInWindow().centre());
            type(entries[i]);
        }
    }

    // The scene's own OK button, which lies below that of any popup.
    void tapSceneOk() { tap(pictures("ok_btn.png").at(0).box.centre()); }
    bool showsPopup() const { return showsPicture("popup_small_bg.png"); }
    bool isWaiting() const { return showsPicture("loading_img.png"); }
    bool isTyping() const { return engine::keyboard().target() != nullptr; }

    // To follow the tap that sent a request, whose own frame was the poll's first.
    void expectTimeOut() {
        frames(PollingLayer::pollTimeoutFrames - 2);
        EXPECT_TRUE(isWaiting());
        frames(1);
        EXPECT_FALSE(isWaiting());
    }

private:
    static void collectInputs(Node& node, std::vector<engine::TextInput*>& found) {
        if (auto* input = dynamic_cast<engine::TextInput*>(&node)) found.push_back(input);
        for (const auto& child : node.children())
            collectInputs(*child, found);
    }
};

inline constexpr const char* refusal = R"({"code": "500", "notice": "no"})";
