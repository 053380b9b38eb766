#pragma once

#include "engine/node.h"
#include "platform/mail_kind.h"

#include <string>

// What the app asks of the device, whatever the platform. Each operation goes to the platform's bridge; none fails.
class EquipmentTool : private engine::Node {
public:
    // The model name, the device number, the OS version and the push token.
    std::string getEquipmentDevice();
    std::string getEquipmentDevice_On();
    std::string getEquipmentOS();
    std::string getEquipmentToken();
    // In hexadecimal.
    std::string md5(const std::string& text);

    void sendEmail(const std::string& subject, const std::string& to, const std::string& text, MailKind mailKind);
    std::string shareFacebook(const std::string& text, const std::string& extra, const std::string& appId);
    std::string shareTwitter(const std::string& text, const std::string& extra, const std::string& appId);
    std::string shareInstagram(const std::string& text, const std::string& extra, const std::string& appId);

    // Native alerts.
    void SystemPopu(const std::string& message);
    void SystemPopuAndTitle(const std::string& title, const std::string& message);

    void openRateURl(const std::string& appId);
    void openURl(const std::string& url);
    void removeFolder(const std::string& path);
    void addSkipBackupAttributeToItemAtPath(const std::string& path);
};
