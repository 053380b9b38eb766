/*
 * Shows and edits one line of text, with one keyboard focus shared by the inputs. Typing goes
 * through the keyboard to the focused input, which changes its content, updates label and caret in
 * refresh, and then reports the change. Text still being composed is shown after the content but
 * kept apart from it until it is committed. Beginning to edit one input first takes the focus from
 * the input that had it.
 */
#include "engine/text_input.h"

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/strings.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float padding = 5;
constexpr float caretWidth = 2;
constexpr float blinkSeconds = 0.5f;
// Of a longer text only the end can be in view.
constexpr std::size_t mostBytesShown = 600;

// A text of 1000 bytes is cut at byte 400, or a little earlier if that byte lies inside a
// character, so that no character is split.
std::string endOfLine(const std::string& text) {
    std::string end = text.substr(characterStart(text, text.size() - std::min(text.size(), mostBytesShown)));
    std::ranges::replace(end, '\n', ' ');
    return end;
}

} // namespace

TextInput::TextInput(const Font& font, Size area) : area(area) {
    anchor = {0.5f, 0.5f};
    Node* window = this;
    if (area != Size{}) window = add(make<Clip>(outline({0, 0, area.width, area.height})), 1);
    label = window->add(make<Label>("", font));
    caret = window->add(make<Fill>(Size{caretWidth, font.size}, contentColor));
    label->anchor = caret->anchor = {0, 0.5f};
    refresh();
}

void TextInput::setText(std::string text) {
    content = std::move(text);
    composition.clear();
    refresh();
}

void TextInput::setTextColor(Color textColor) {
    contentColor = textColor;
    refresh();
}

void TextInput::setPlaceholder(std::string text, Color textColor) {
    placeholder = std::move(text);
    placeholderColor = textColor;
    refresh();
}

void TextInput::append(std::string_view typed) {
    // With a limit of 10 and 8 characters present, 2 more fit. The inner minimum keeps the
    // unsigned subtraction from wrapping when setText, which ignores the limit, has stored a
    // longer text.
    if (maxLength > 0) typed = firstCharacters(typed, maxLength - std::min(maxLength, countCharacters(content)));
    setText(content + std::string(typed));
    if (!typed.empty()) textChanged();
}

void TextInput::refresh() {
    const bool empty = content.empty() && composition.empty();
    label->text = empty ? placeholder : endOfLine(content + composition);
    label->color = empty ? placeholderColor : contentColor;

    const Size textSize = label->size();
    setSize(area == Size{} ? textSize : area);
    // In an area 100 wide, a text of 60 starts at 5, while one of 120 starts at -25, so that its
    // end and the caret stay in view at 95.
    const float left = area == Size{} ? 0 : std::min(padding, area.width - padding - textSize.width);
    label->position = {left, size().height / 2};
    caret->position = label->position + Vec2{empty ? 0 : textSize.width, 0};
    caret->color = contentColor;
    // Every refresh also shows the caret again during editing, whatever phase the blinking was in.
    caret->visible = isEditing();
}

void TextInput::blink() {
    caret->visible = !caret->visible;
}

bool TextInput::isEditing() const {
    return keyboard().focus.lock().get() == this;
}

void TextInput::beginEditing() {
    if (isEditing()) return;
    // This has to come before the focus changes, since it finds the previous input through the
    // focus.
    keyboard().hide();
    keyboard().focus = std::static_pointer_cast<TextInput>(shared_from_this());
    scheduleEvery(blinkSeconds, &TextInput::blink);
    refresh();
    editingBegan();
}

void TextInput::endEditing() {
    if (!isEditing()) return;
    // The focus goes first, so isEditing is already false when the pending composition is
    // committed. That commit obeys the length limit and reports textChanged before editingEnded;
    // if nothing fits, the composition is dropped without a report.
    keyboard().focus.reset();
    if (!composition.empty()) append(std::exchange(composition, {}));
    unschedule(&TextInput::blink);
    refresh();
    editingEnded();
}

TextField::TextField(std::string placeholder, const Font& font, Size area) : TextInput(font, area) {
    setPlaceholder(std::move(placeholder), {127, 127, 127});
}

EditBox::EditBox(Size size, const std::string& backgroundPath, float fontSize) : TextInput(systemFont(fontSize), size) {
    NineSlice* background = add(make<NineSlice>(backgroundPath));
    background->anchor = {0, 0};
    background->setSize(size);
    addTouchListener({.began = [this](const Touch& touch) { return isUnder(touch.location); },
                      .ended =
                          [this](const Touch& touch) {
                              if (isUnder(touch.location)) beginEditing();
                          },
                      .swallows = true});
}

void EditBox::editingBegan() {
    if (delegate) delegate->editingBegan(*this);
}

void EditBox::editingEnded() {
    if (delegate) delegate->editingEnded(*this);
}

void EditBox::textChanged() {
    // A copy, since the delegate may set another text while it reads this one.
    if (delegate) delegate->textChanged(*this, std::string(text()));
}

void EditBox::returnPressed() {
    if (delegate) delegate->returnPressed(*this);
}

TextInput* Keyboard::target() const {
    const auto input = focus.lock();
    return input && input->isOnStage() ? input.get() : nullptr;
}

TextInput* Keyboard::listeningTarget() const {
    return director().sceneTakesInput() ? target() : nullptr;
}

void Keyboard::hide() {
    // An input that is no longer on stage is not a target, so it only loses the focus and gets no
    // editingEnded.
    if (TextInput* input = target()) input->endEditing();
    focus.reset();
}

void Keyboard::type(std::string_view text) {
    if (TextInput* input = listeningTarget()) input->append(text);
}

void Keyboard::compose(std::string text) {
    TextInput* input = listeningTarget();
    if (!input) return;
    // Each call replaces the whole composition. It does not touch the content, is not held to the
    // length limit and reports no change.
    input->composition = std::move(text);
    input->refresh();
}

bool Keyboard::isComposing() const {
    return target() && !target()->composition.empty();
}

void Keyboard::backspace() {
    TextInput* input = listeningTarget();
    // During a composition the key is the input method's.
    if (!input || input->content.empty() || isComposing()) return;
    // Removes the whole last character: for C3 A9 the search from byte 1 returns 0 and both bytes
    // go. The check for empty content above keeps the size minus one from wrapping.
    input->setText(input->content.substr(0, characterStart(input->content, input->content.size() - 1)));
    input->textChanged();
}

void Keyboard::pressReturn() {
    TextInput* input = listeningTarget();
    if (!input || isComposing()) return;
    // Editing ends before Return is reported, so a handler that begins editing again keeps the
    // focus.
    input->endEditing();
    input->returnPressed();
}

} // namespace engine
