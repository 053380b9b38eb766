#pragma once

#include "engine/node.h"
#include "platform/mail_kind.h"

#include <string>

// The bridge to the host's static methods. Where the host lacks one, the operation does nothing or gives a fixed text.
class AndroidEquipmentTool : private engine::Node {
public:
    std::string getEquipmentDevice();
    std::string getEquipmentDevice_On();
    std::string getEquipmentOS();
    std::string getEquipmentToken();
    std::string md5(const std::string& text);

    void sendEmail(const std::string& subject, const std::string& to, const std::string& text, MailKind mailKind);
    std::string shareFacebook(const std::string& text, const std::string& extra, const std::string& appId);
    std::string shareTwitter(const std::string& text, const std::string& extra, const std::string& appId);
    std::string shareInstagram(const std::string& text, const std::string& extra, const std::string& appId);

    void SystemPopu(const std::string& message);
    void SystemPopuAndTitle(const std::string& title, const std::string& message);
    void showMessageOfWebView(const std::string& title, const std::string& message);
    void hindkeybraod();

    // These have no effect on this platform.
    void openRateURl(const std::string& appId);
    void openURl(const std::string& url);
    void removeFolder(const std::string& /*path*/) {}
    void addSkipBackupAttributeToItemAtPath(const std::string& /*path*/) {}
};
