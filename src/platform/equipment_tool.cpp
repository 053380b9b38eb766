#include "platform/equipment_tool.h"

#include "app/globals.h"
#include "engine/log.h"
#include "platform/android_equipment_tool.h"

std::string EquipmentTool::getEquipmentDevice() {
    return androidEquipmentTool->getEquipmentDevice();
}

std::string EquipmentTool::getEquipmentDevice_On() {
    return androidEquipmentTool->getEquipmentDevice_On();
}

std::string EquipmentTool::getEquipmentOS() {
    return androidEquipmentTool->getEquipmentOS();
}

std::string EquipmentTool::getEquipmentToken() {
    return androidEquipmentTool->getEquipmentToken();
}

std::string EquipmentTool::md5(const std::string& text) {
    return androidEquipmentTool->md5(text);
}

void EquipmentTool::sendEmail(const std::string& subject, const std::string& to, const std::string& text,
                              MailKind mailKind) {
    androidEquipmentTool->sendEmail(subject, to, text, mailKind);
}

std::string EquipmentTool::shareFacebook(const std::string& text, const std::string& extra, const std::string& appId) {
    return androidEquipmentTool->shareFacebook(text, extra, appId);
}

std::string EquipmentTool::shareTwitter(const std::string& text, const std::string& extra, const std::string& appId) {
    return androidEquipmentTool->shareTwitter(text, extra, appId);
}

std::string EquipmentTool::shareInstagram(const std::string& text, const std::string& extra, const std::string& appId) {
    return androidEquipmentTool->shareInstagram(text, extra, appId);
}

void EquipmentTool::SystemPopu(const std::string& message) {
    androidEquipmentTool->SystemPopu(message);
}

void EquipmentTool::SystemPopuAndTitle(const std::string& title, const std::string& message) {
    androidEquipmentTool->SystemPopuAndTitle(title, message);
}

void EquipmentTool::openRateURl(const std::string& appId) {
    androidEquipmentTool->openRateURl(appId);
    engine::logInfo("进入打分");
}

void EquipmentTool::openURl(const std::string& url) {
    androidEquipmentTool->openURl(url);
}

void EquipmentTool::removeFolder(const std::string& path) {
    androidEquipmentTool->removeFolder(path);
}

void EquipmentTool::addSkipBackupAttributeToItemAtPath(const std::string& path) {
    androidEquipmentTool->addSkipBackupAttributeToItemAtPath(path);
}
