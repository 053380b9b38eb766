#include "platform/android_equipment_tool.h"

#include "app/globals.h"
#include "engine/host.h"
#include "engine/log.h"
#include "net/network_tool.h"
#include "resources/global_language.h"

using engine::Host;
using engine::hostActivityClass;
using engine::hostApplicationClass;
using engine::logInfo;

namespace {

constexpr const char* javaString = "Ljava/lang/String;";

// Every argument is a text, so their number and the result's type make the signature.
std::optional<std::string> callHost(const char* className, const char* name, const Host::Arguments& arguments,
                                    const char* resultType) {
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        signature += javaString;
    return engine::host().call({className, name, signature + ")" + resultType}, arguments);
}

void tellHost(const char* className, const char* name, const Host::Arguments& arguments = {}) {
    callHost(className, name, arguments, "V");
}

std::string askHost(const char* className, const char* name, const Host::Arguments& arguments, const char* fallback) {
    return callHost(className, name, arguments, javaString).value_or(fallback);
}

std::string deviceDetail(const char* method, const char* fallback) {
    const std::string detail = askHost(hostApplicationClass, method, {}, fallback);
    logInfo(fallback, ":", detail);
    return detail;
}

std::string share(const char* method, const Host::Arguments& texts, const char* fallback) {
    const std::string result = askHost(hostActivityClass, method, texts, fallback);
    logInfo(result);
    return result;
}

// The empty lines are the player's room to write.
std::string feedbackFooter() {
    const UserFields& user = networkTool->UserInfo;
    return std::string(13, '\n') + "App Version:1.3\nDevice:" + user.device + "\nOS Version:" + user.os;
}

} // namespace

std::string AndroidEquipmentTool::getEquipmentDevice() {
    return deviceDetail("getEquipmentDevice", "android_device");
}

// With the device number and what is public, anyone could sign requests as this player, so it stays out of the log.
std::string AndroidEquipmentTool::getEquipmentDevice_On() {
    const std::string number = askHost(hostApplicationClass, "getEquipmentDevice_On", {}, "android_device_on");
    logInfo("android_device_on: ", number.size(), " characters");
    return number;
}

std::string AndroidEquipmentTool::getEquipmentOS() {
    return deviceDetail("getEquipmentOS", "android_os");
}

// This platform has no push service, but the server expects a token of this form.
std::string AndroidEquipmentTool::getEquipmentToken() {
    return std::string(32, '0');
}

std::string AndroidEquipmentTool::md5(const std::string& text) {
    return askHost(hostApplicationClass, "md5", {text}, "android_md5");
}

void AndroidEquipmentTool::sendEmail(const std::string& subject, const std::string& to, const std::string& text,
                                     MailKind mailKind) {
    Host::Arguments mail{subject, to, ""};
    if (mailKind == MailKind::Feedback) {
        mail = {GlobalLanguage::getCurrentSentenceByEnglish("feedback"), to, text + feedbackFooter()};
    } else if (mailKind == MailKind::Share) {
        mail = {subject, "", text};
    }
    tellHost(hostApplicationClass, "sendEmail", mail);
    logInfo("sendEmail1");
}

std::string AndroidEquipmentTool::shareFacebook(const std::string& text, const std::string& extra,
                                                const std::string& appId) {
    return share("shareFacebook", {text, extra, appId}, "android_facebook");
}

std::string AndroidEquipmentTool::shareTwitter(const std::string& text, const std::string& extra,
                                               const std::string& appId) {
    return share("shareTwitter", {text, extra, appId}, "android_twitter");
}

std::string AndroidEquipmentTool::shareInstagram(const std::string&, const std::string&, const std::string&) {
    return "android_instagram";
}

void AndroidEquipmentTool::SystemPopu(const std::string& message) {
    tellHost(hostApplicationClass, "SystemPopu", {message});
    logInfo("SystemPopu");
}

void AndroidEquipmentTool::SystemPopuAndTitle(const std::string& title, const std::string& message) {
    tellHost(hostApplicationClass, "SystemPopuAndTitle", {title, message});
    logInfo("SystemPopu");
}

void AndroidEquipmentTool::showMessageOfWebView(const std::string& title, const std::string& message) {
    logInfo("结束加载WebView 超时 弹窗");
    tellHost(hostActivityClass, "showMessageOfWebView", {title, message});
}

void AndroidEquipmentTool::hindkeybraod() {
    tellHost(hostActivityClass, "hindkeybraod");
}

void AndroidEquipmentTool::openRateURl(const std::string&) {
    logInfo("android进入打分");
}

void AndroidEquipmentTool::openURl(const std::string& url) {
    logInfo("openURl: ", url);
}
