#pragma once

#include "engine/label.h"

namespace engine {

class Fill;
class Sprite;

// One line of text that the keyboard can write to, placed by its centre.
class TextInput : public Node {
public:
    const std::string& text() const { return content; }
    // Does not count as a change by the player.
    void setText(std::string text);
    void setTextColor(Color textColor);
    void setPlaceholder(std::string text, Color textColor);
    // In characters; 0 for no limit.
    std::size_t maxLength = 0;

    // Takes the keyboard from whichever input has it.
    void beginEditing();
    // Gives the keyboard up, if this input has it. What was still being composed counts as typed.
    void endEditing();
    bool isEditing() const;

protected:
    // With an empty `area` the input is as large as its text; otherwise the end of a long text stays in view.
    TextInput(const Font& font, Size area);

    virtual void editingBegan() {}
    virtual void editingEnded() {}
    virtual void textChanged() {}
    virtual void returnPressed() {}

private:
    friend class Keyboard;
    // As much of it as the limit allows.
    void append(std::string_view typed);
    void refresh();
    void blink();

    std::string content;
    std::string composition;
    std::string placeholder;
    Color contentColor = white;
    Color placeholderColor{127, 127, 127};
    Size area;
    Label* label = nullptr;
    Fill* caret = nullptr;
};

// A bare input without a frame. Its owner decides when it has the keyboard.
class TextField : public TextInput {
public:
    TextField(std::string placeholder, const Font& font, Size area = {});
};

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editingBegan(EditBox& box) = 0;
    virtual void editingEnded(EditBox& box) = 0;
    virtual void textChanged(EditBox& box, const std::string& text) = 0;
    virtual void returnPressed(EditBox& box) = 0;
};

// An input on a nine-slice background. A tap on it, which it swallows, begins the editing; Return ends it.
class EditBox : public TextInput {
public:
    EditBox(Size size, const std::string& backgroundPath, float fontSize);

    EditBoxDelegate* delegate = nullptr;
    // Asks an on-screen keyboard to offer capitals. What is typed stays as it is typed.
    bool prefersCapitals = false;

private:
    void editingBegan() override;
    void editingEnded() override;
    void textChanged() override;
    void returnPressed() override;
};

// Carries typing to the input that is being edited.
class Keyboard {
public:
    // Null when nothing on stage is being edited.
    TextInput* target() const;
    void hide();

    void type(std::string_view text);
    // Shows what an input method is still composing; typing replaces it.
    void compose(std::string text);
    bool isComposing() const;
    void backspace();
    // Ends the editing, unless it confirms a composition.
    void pressReturn();

private:
    friend class TextInput;
    TextInput* listeningTarget() const;

    std::weak_ptr<TextInput> focus;
};

Keyboard& keyboard();

} // namespace engine
