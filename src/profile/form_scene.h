#pragma once

#include "engine/text_input.h"
#include "widgets/polling_layer.h"

using engine::EditBox;
using engine::keyboard;

// Whether the device's language is one whose sentences need extra room on a form.
inline bool hasLongSentences() {
    return deviceLanguage() == Language::French || deviceLanguage() == Language::Japanese;
}

// What the name, e-mail and invite scenes have in common: edit boxes on the same background, and one message popup
// at a time, which blocks the scene's buttons until it is closed.
class FormScene : public PollingLayer, public engine::EditBoxDelegate {
public:
    // The popup for the current `popupKind`, for the caller to add.
    Handle<Layer> createRequestLayer();
    // The popup's OK button.
    void createRequestLayerCallBack();

protected:
    struct Message {
        std::string title;
        std::string content;
    };

    // The texts of a popup; each scene numbers its own kinds.
    virtual Message message(int kind) const = 0;
    // Shows the popup and leaves the flags to the caller.
    void showMessage(int kind);
    // Shows the popup, and sets both flags.
    void blockWithMessage(int kind);
    bool isBlocked() const { return popupOpen || requestBusy; }

    static std::string backgroundPicture() { return commonArt("invite_bg.jpg"); }
    // Black text, half as high as the box; this scene hears of its changes.
    EditBox* addEditBox(Node& owner, Size boxSize, Vec2 place, int order);
    // Lets a tap outside the boxes and buttons put the keyboard away.
    void hideKeyboardOnTouch() { listenToTouches(Swallow::No); }

    void editingBegan(EditBox& box) override;
    void editingEnded(EditBox& box) override;
    void textChanged(EditBox& box, const std::string& text) override;
    void returnPressed(EditBox& box) override;

    int popupKind = 0;
    bool popupOpen = false;
    bool requestBusy = false;

private:
    void touchEnded(const Touch&) override { keyboard().hide(); }
};
