/*
 * Builds the start screen, sends the player's record to the server and decides where the start
 * button leads. init sets the language before it creates pictures, then OpenTheGame fills
 * networkTool->UserInfo from the device and the store and sends it. requestUpdataUser looks once a
 * second for the answers and clears both flags when they have come. The button acts only while
 * requestBusy and popupOpen are false; the back key opens or closes the exit popup, which sets and
 * clears popupOpen.
 */
#include "shell/startup_scene.h"

#include "app/store_keys.h"
#include "net/network_tool.h"
#include "platform/equipment_tool.h"
#include "profile/name_setting.h"
#include "resources/play_backguroun_music.h"
#include "shell/home.h"

#include <algorithm>

namespace {

constexpr const char* unknownUserId = "0";

struct LanguageNames {
    std::string folder;
    // As the server knows it.
    std::string code;
};

LanguageNames namesOf(Language language) {
    switch (language) {
    case Language::Chinese: return {"china/", "zh"};
    case Language::French: return {"french/", "fr"};
    case Language::Korean: return {"korean/", "kr"};
    case Language::Japanese: return {"japanese/", "jp"};
    // Any other device language falls back to English in folder and code alike, so the pictures
    // and the server agree.
    default: return {"english/", "en"};
    }
}

bool isNameStored(const char* nameKey) {
    const std::string name = store().getString(nameKey);
    // The text "null" counts as no name, just like an empty string.
    return !name.empty() && name != "null";
}

} // namespace

bool StartupScene::init() {
    SYSTEM_LANGUAGE = "kvl/res/language/" + namesOf(deviceLanguage()).folder;
    if (isTablet()) {
        G_popup_title_fonts_size = 100;
        G_popup_content_fonts_size = 60;
    }

    const auto start = button(languageArt("start_btn.png"), at(0.65f, 0.15f), &StartupScene::menuStartupCallback);
    start->run(blinking());
    // The menu's order of 3 keeps it above the background, which is added later with order 1.
    addMenu(*this, {start}, 3);
    addSprite(*this, languageArt("start_bg.jpg"), at(0.5f, 0.5f), 1);
    addWaitLayer();

    playBackgurounMusic->playMusic();
    OpenTheGame();
    listenToKeys();
    return true;
}

void StartupScene::OpenTheGame() {
    UserFields& user = networkTool->UserInfo;
    user.device = equipmentTool->getEquipmentDevice();
    user.device_no = equipmentTool->getEquipmentDevice_On();
    user.os = equipmentTool->getEquipmentOS();
    user.token = equipmentTool->getEquipmentToken();
    user.lan = namesOf(deviceLanguage()).code;

    if (store().getBool(key::notFirstOpen)) {
        user.userid = store().getString(key::userId);
        // A later start can still lack a stored id; it then sends the same one as a first start.
        if (user.userid.empty()) user.userid = unknownUserId;
        user.firstname = store().getString(key::firstName);
        user.lastname = store().getString(key::lastName);
    } else {
        // Called for the date that it stores.
        NetworkTool::getcurrTime();
        user.userid = unknownUserId;
        store().setBool(key::notFirstOpen, true);
        store().flush();
    }

    networkTool->requestUpdataUser();
    scheduleEvery(1, &StartupScene::requestUpdataUser);
}

void StartupScene::requestUpdataUser() {
    const std::initializer_list<PolledState*> startupData{
        &networkTool->UpdateUserRequest, &networkTool->ChapterPriceRequest, &networkTool->CheckResVersionRequest};
    // Until all three have answered, none is reset here, so early answers still count at the next
    // look.
    if (!std::ranges::all_of(startupData, &PolledState::answered)) return;

    // The one-second timer keeps running, and this reset makes its next calls return above.
    for (PolledState* request : startupData)
        request->state = RequestState::no;
    if (requestBusy) hideWaitLayer();
    requestBusy = false;
    popupOpen = false;
}

void StartupScene::menuStartupCallback() {
    if (requestBusy || popupOpen) return;
    // Stops the timer and any poll still waiting, so that neither acts for a scene that is being
    // left.
    unscheduleAll();
    const bool hasName = isNameStored(key::firstName) && isNameStored(key::lastName);
    director().replaceScene(hasName ? Home::createScene() : NameSetting::createScene(), engine::fade(0.3f));
}

void StartupScene::keyReleased(int keyCode) {
    logInfo("key released: ", keyCode);
    if (keyCode != engine::backKey) return;
    if (child(tagExitPopup)) {
        HintCloseLayer();
    } else {
        showCloseLayer();
    }
}

Handle<Layer> StartupScene::createCloseLayer() {
    return exitPopup(bound(&StartupScene::okExitCallback), bound(&StartupScene::noExitCallback));
}

void StartupScene::showCloseLayer() {
    popupOpen = true;
    add(createCloseLayer(), 100, tagExitPopup);
}

void StartupScene::HintCloseLayer() {
    removeChild(tagExitPopup);
    popupOpen = false;
}

void StartupScene::okExitCallback() {
    director().quit();
}

void StartupScene::noExitCallback() {
    HintCloseLayer();
}
