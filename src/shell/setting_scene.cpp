/*
 * Lays out the settings menu over its backdrop and leads to other scenes by replacing this one.
 * The back key and the home button share BackHomeCallback, which creates a new home scene instead
 * of returning to an earlier one.
 */
#include "shell/setting_scene.h"

#include "profile/name_setting.h"
#include "profile/set_eamil_layer.h"
#include "shell/home.h"

bool SettingScene::init() {
    addSprite(*this, commonArt("home_bg.jpg"), at(0.5f, 0.5f), 1);
    // Anchored at their lower centre with y 0, these three pictures stand on the bottom edge.
    addSprite(*this, languageArt("setting_ludeng.png"), at(phoneOrTablet(0.3f, 0.2f), 0), lowerCentre, 1);
    addSprite(*this, languageArt("setting_ludeng_2.png"), at(phoneOrTablet(0.55f, 0.48f), 0), lowerCentre, 1);
    addSprite(*this, languageArt("setting_ludeng_3.png"), at(0.82f, 0), lowerCentre, 1);

    const Vec2 namePlace = phoneOrTablet(at(0.68f, 0.565f), at(0.7f, 0.56f));
    const auto name = button(languageArt("setting_name.png"), namePlace, &SettingScene::SetNameCallback);
    const auto email = button(languageArt("setting_e_mail.png"), at(0.83f, 0.545f), &SettingScene::setEmailCallback);
    // Hidden but still handed to the menu with its callback bound, so this flag alone keeps it
    // from view.
    email->visible = false;
    const auto home = button(languageArt("home_btn.png"), at(0.9f, 0.9f), &SettingScene::BackHomeCallback);
    addMenu(*this, {name, email, home}, 10);
    listenToKeys();
    return true;
}

void SettingScene::keyReleased(int keyCode) {
    logInfo("key released: ", keyCode);
    if (keyCode == engine::backKey) BackHomeCallback();
}

void SettingScene::SetNameCallback() {
    director().replaceScene(NameSetting::createScene());
}

void SettingScene::setEmailCallback() {
    director().replaceScene(SetEamilLayer::createScene());
}

void SettingScene::BackHomeCallback() {
    logInfo("back to the home menu");
    director().replaceScene(Home::createScene());
}
