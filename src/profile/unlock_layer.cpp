/*
 * Shows four leads and unlocks the endings of the one picked. A pick fills characterId,
 * endingSorts and commodityKey, sendRequest passes the first two to the server, and
 * requestTheUnlock writes the flags named by commodityKey once the answer is there. These members
 * outlive the pick because the poll and a retry read them later. requestBusy and the retry popup
 * keep a second pick from replacing them meanwhile.
 */
#include "profile/unlock_layer.h"

#include "app/store_keys.h"
#include "navigation/chapter_numbering.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"

#include <algorithm>

namespace {

// Above the wait layer.
constexpr int retryPopupZ = 101;

// The store keys that say which of the character's ending entries are unlocked, in catalogue order.
std::vector<std::string> endingFlags(const CharacterRecord& character) {
    std::vector<std::string> flags;
    for (const TextMap& entry : networkTool->endingEntries(textOf(character, "character_id")))
        flags.push_back(key::commodity(textOf(entry, "id")));
    return flags;
}

bool isUnlocked(const std::string& flag) {
    return store().getBool(flag);
}

// The separator starts empty and becomes a comma after the first ending, so sorts 7 and 8 give
// "7,8" with no comma at either end. A character without ending chapters gives an empty string.
std::string joinedEndingSorts(const CharacterRecord& character) {
    std::string sorts;
    const char* separator = "";
    for (const ChapterEntry& chapter : chaptersOf(character)) {
        if (chapterType(chapter) != ChapterType::Ending) continue;
        sorts += separator + textOf(chapter, "sort");
        separator = ",";
    }
    return sorts;
}

} // namespace

bool UnlockLayer::init() {
    // A late answer to an earlier popup would look to the owner like this one's success.
    networkTool->UnlockRequest.state = RequestState::no;

    // The member hides the function of the same name, hence the leading colons.
    windowSize = ::windowSize();
    maskSprite = addBackdrop(*this, 10);
    Sprite& panel = *addLargePanel(*maskSprite);
    bgSize = panel.size();
    titleLabel = addCentredLabel(panel, "Unlock", popupTitleFont(), windowSize.width, bgSize.at(0.5f, 0.85f), 11);
    OKbuttonPot = windowSize.at(0.5f, 0.35f);
    // Needs maskSprite and bgSize from above, and must run before the loop below, which uses the
    // marks it creates.
    addLeadButtons();
    addWaitLayer();
    for (int index = 0; index < leadCount; ++index)
        CheckunLockEndingChapter(index);
    return true;
}

void UnlockLayer::addLeadButtons() {
    struct Lead {
        const char* picture;
        Vec2 place;
        void (UnlockLayer::*callback)();
    };
    // The order is that of the indexes passed to characterAt: the first entry is index 0, which
    // unLock1Callback uses.
    const std::array<Lead, leadCount> leads{{
        {"unlock_renzo.png", bgSize.at(0.4f, 0.72f), &UnlockLayer::unLock1Callback},
        {"unlock_shien.png", bgSize.at(0.85f, 0.72f), &UnlockLayer::unLock2Callback},
        {"unlock_itsuki.png", bgSize.at(0.85f, 0.34f), &UnlockLayer::unLock3Callback},
        {"unlock_takuro.png", bgSize.at(0.4f, 0.34f), &UnlockLayer::unLock4Callback},
    }};
    // On a tablet the first lead moves from (0.4, 0.72) to (0.36, 0.92) of the panel; on a phone
    // nothing moves.
    const Vec2 shift = phoneOrTablet(Vec2{}, bgSize.at(-0.04f, 0.2f));

    std::vector<Handle<Button>> buttons;
    for (const Lead& lead : leads)
        buttons.push_back(button(languageArt(lead.picture), lead.place + shift, lead.callback));
    for (int index = 0; index < leadCount; ++index) {
        // The mark sits on its lead's button and has the same callback, so a tap on an unlocked
        // lead still gets the message that says so.
        buttons.push_back(button(languageArt("unlocked.png"), leads[index].place + shift, leads[index].callback));
        unlockedMarks[index] = buttons.back().get();
        unlockedMarks[index]->visible = false;
    }
    addMenu(*maskSprite, buttons, 12);
}

// One unlocked ending entry is enough to show the mark. init calls this for the four leads, so the
// marks show the state at opening.
void UnlockLayer::CheckunLockEndingChapter(int index) {
    unlockedMarks[index]->visible = std::ranges::any_of(endingFlags(characterAt(index)), isUnlocked);
}

void UnlockLayer::unLockEndingChapter(int index) {
    // The answer, and a retry, belong to the lead that was picked first.
    if (requestBusy || child(tagRequestLayer)) return;
    const CharacterRecord character = characterAt(index);
    if (character.empty()) return;
    characterId = textOf(character, "character_id");
    characterName = textOf(character, "name");
    endingSorts = joinedEndingSorts(character);
    // Without this, keys from an earlier pick would be written as unlocked along with the new
    // ones.
    commodityKey.clear();
    for (const std::string& flag : endingFlags(character)) {
        if (isUnlocked(flag)) {
            announceUnlocked();
            return;
        }
        commodityKey.push_back(flag);
        sendRequest();
    }
}

void UnlockLayer::sendRequest() {
    requestBusy = true;
    networkTool->requestUnlock(characterId, endingSorts);
    startPoll(&UnlockLayer::requestTheUnlock);
    showWaitLayer();
}

void UnlockLayer::requestTheUnlock() {
    // Taking the answer uses it up, so the owner has to look at it before this poll runs in the
    // same frame.
    const Poll outcome = poll(&UnlockLayer::requestTheUnlock, networkTool->UnlockRequest.takeAnswer());
    if (outcome == Poll::Waiting) return;
    requestBusy = false;
    if (outcome == Poll::TimedOut) {
        showRequestLayer(createRequestLayer(), retryPopupZ);
        return;
    }
    // The flags are written only after the server's answer, so a time-out leaves the device
    // unchanged.
    for (const std::string& flag : commodityKey)
        store().setBool(flag, true);
    store().flush();
    hideWaitLayer();
    announceUnlocked();
}

// Used after a fresh unlock and also when the picked lead turns out to be unlocked already.
void UnlockLayer::announceUnlocked() const {
    equipmentTool->SystemPopu(characterName + " story ending unlocked");
}

Handle<Layer> UnlockLayer::createRequestLayer() {
    return noNetworkPopup(bound(&UnlockLayer::Rerequest), retryPopupZ);
}

// The popup has to go, as unLockEndingChapter ignores picks while it exists. The request is
// repeated with the stored character and sorts.
void UnlockLayer::Rerequest() {
    removeChild(tagRequestLayer);
    sendRequest();
}

// contentLabel starts as null, so this and the three setters below check it before use.
void UnlockLayer::setContent(const std::string& text) {
    if (contentLabel) contentLabel->text = text;
}

void UnlockLayer::setContentSize(float fontSize) {
    if (contentLabel) contentLabel->font.size = fontSize;
}

void UnlockLayer::setContentPosition(Vec2 place) {
    if (contentLabel) contentLabel->position = place;
}

void UnlockLayer::setContentColor(Color tint) {
    if (contentLabel) contentLabel->color = tint;
}
