/*
 * Lets the player enter a first and a last name and keeps both in the store. init reads the stored
 * names and builds the form, setInitName fills the boxes a moment later, and menuIsOkCallback
 * saves them and opens the home scene. The back button and the back key lead to the settings
 * without saving. The stored flag firstSetName reads as true until OK has saved a name, and it
 * decides whether the back key works.
 */
#include "profile/name_setting.h"

#include "app/store_keys.h"
#include "engine/strings.h"
#include "net/network_tool.h"
#include "profile/input_rules.h"
#include "shell/home.h"
#include "shell/setting_scene.h"

namespace {

constexpr float firstNameColumn = 0.25f;
constexpr float lastNameColumn = 0.75f;
constexpr std::size_t longestNameBytes = 10;
constexpr float slideSeconds = 0.2f;

// A stored text of "null" counts as no name, so it neither shows up in a box nor makes the back
// button visible.
std::string storedName(const char* nameKey) {
    const std::string name = store().getString(nameKey);
    return name == "null" ? "" : name;
}

Vec2 onInputRow(float x) {
    return at(x, 0.5f) - Vec2{0, 5};
}

} // namespace

bool NameSetting::init() {
    storedFirstName = storedName(key::firstName);
    storedLastName = storedName(key::lastName);

    backgroundSprite = addSprite(*this, backgroundPicture(), {0, 0}, lowerLeft, 1);
    const auto ok = button(languageArt("ok_btn.png"), at(0.5f, 0.2f), &NameSetting::menuIsOkCallback);
    const auto back = button(languageArt("back_btn.png"), at(0.9f, 0.9f), &NameSetting::menuIsBackCallback);
    // One stored name, first or last, is enough to show the button.
    back->visible = !storedFirstName.empty() || !storedLastName.empty();
    const std::string frame = languageArt("name_input_box.png");
    const auto firstFrame = button(frame, onInputRow(firstNameColumn), &NameSetting::menuFirstCallback);
    const auto lastFrame = button(frame, onInputRow(lastNameColumn), &NameSetting::menuFirstCallback);
    addMenu(*backgroundSprite, {ok, back, firstFrame, lastFrame}, 3);

    addLabel(*backgroundSprite, sentence("Please enter your player name"), systemFont(phoneOrTablet(66, 110)),
             at(0.5f, phoneOrTablet(0.78f, 0.77f)), 20);
    // Both frames use the same picture, so the size of the first serves both boxes.
    firstNameBox = addNameColumn("FirstName", firstNameColumn, firstFrame->size());
    lastNameBox = addNameColumn("LastName", lastNameColumn, firstFrame->size());

    addWaitLayer();
    hideKeyboardOnTouch();
    listenToKeys();
    scheduleOnce(0.1f, &NameSetting::setInitName);
    return true;
}

EditBox* NameSetting::addNameColumn(const std::string& captionKey, float x, Size boxSize) {
    addLabel(*backgroundSprite, sentence(captionKey), systemFont(phoneOrTablet(70, 80)),
             at(x, phoneOrTablet(0.62f, 0.59f)), 4);
    addLabel(*backgroundSprite, sentence("(8 characters maximum)"), systemFont(phoneOrTablet(30, 50)),
             at(x, phoneOrTablet(0.4f, 0.42f)), 4);
    // The box lies at z 5, above the frame buttons at 3, and slightly to the right of its frame's
    // position. The frame's own callback does nothing.
    EditBox* box = addEditBox(*backgroundSprite, boxSize, onInputRow(x + 0.01f), 5);
    box->maxLength = deviceLanguage() == Language::Chinese ? 5 : 8;
    return box;
}

void NameSetting::setInitName() {
    firstNameBox->setText(storedFirstName);
    lastNameBox->setText(storedLastName);
}

void NameSetting::menuIsOkCallback() {
    if (isBlocked()) return;
    // Completes the name: a Korean input method holds the last syllable back until the editing ends.
    keyboard().hide();
    // One name is enough: only when both are blank is saving refused, so the other may be stored
    // blank.
    if (isBlank(firstNameBox->text()) && isBlank(lastNameBox->text())) {
        blockWithMessage(EnterName);
        return;
    }
    store().setString(key::firstName, firstNameBox->text());
    store().setString(key::lastName, lastNameBox->text());
    // From now on the back key works in this scene, as keyReleased reads this flag.
    store().setBool(key::firstSetName, false);
    store().flush();
    director().replaceScene(Home::createScene());
}

void NameSetting::menuIsBackCallback() {
    if (isBlocked()) return;
    // Also drops setInitName if it is still pending.
    unscheduleAll();
    keyboard().hide();
    director().replaceScene(SettingScene::createScene());
}

void NameSetting::keyReleased(int keyCode) {
    // A player who has never given a name has nowhere to go back to.
    if (keyCode != engine::backKey || store().getBool(key::firstSetName, true)) return;
    // With a popup open, the back key deals with the popup first and doesn't leave the scene.
    popupOpen ? createRequestLayerCallBack() : menuIsBackCallback();
}

// A line feed is taken as the end of the input: it is removed from the text and the keyboard
// closes. Other text stays as typed.
void NameSetting::textChanged(EditBox& box, const std::string& text) {
    if (text.find('\n') == std::string::npos) return;
    box.setText(withoutLineFeed(text));
    keyboard().hide();
}

FormScene::Message NameSetting::message(int kind) const {
    const std::string title = sentence("Name Setting");
    switch (kind) {
    case EmptyName: return {title, "Name can not be empty"};
    case NetworkFailed: return {title, sentence("Network_failed")};
    case EnterName: return {title, sentence("Please enter your player name")};
    case NameTooLong: return {title, sentence("8 characters maximum")};
    default: return {};
    }
}

void NameSetting::onClickInputName() {
    bool anyCut = false;
    for (EditBox* box : {firstNameBox, lastNameBox}) {
        if (box->text().size() <= longestNameBytes) continue;
        overLongName = box->text();
        // The cut falls where a character starts, so that a multi-byte character isn't split. Four
        // characters of three bytes make 12 bytes; byte 10 lies inside the fourth, which starts at
        // 9, so three characters remain.
        box->setText(overLongName.substr(0, engine::characterStart(overLongName, longestNameBytes)));
        anyCut = true;
    }
    if (!anyCut) return;
    // The background goes back to its resting place before the message appears.
    backGroundIsMoveDown();
    blockWithMessage(NameTooLong);
}

void NameSetting::backGroundIsMoveUp() {
    slideBackground(at(0, 0.2f));
}

void NameSetting::backGroundIsMoveDown() {
    slideBackground({0, 0});
}

void NameSetting::slideBackground(Vec2 target) {
    openLock(slideSeconds);
    backgroundSprite->run(engine::moveTo(slideSeconds, target));
}

// moveLocked stays true for the length of the slide, 0.2 seconds, until checkMove clears it.
void NameSetting::openLock(float seconds) {
    moveLocked = true;
    scheduleOnce(seconds, &NameSetting::checkMove);
}

void NameSetting::requestSetUserName() {
    auto& request = networkTool->SetUserNameRequest;
    const Poll outcome = poll(&NameSetting::requestSetUserName, request.answered());
    if (outcome == Poll::Waiting) return;
    // Reset after a time-out as well as after an answer, so that no old state is left for a later
    // poll.
    request.state = RequestState::no;
    if (outcome == Poll::TimedOut) {
        showMessage(popupKind);
        return;
    }
    hideWaitLayer();
    requestBusy = false;
    unscheduleAll();
    director().replaceScene(Home::createScene());
}
