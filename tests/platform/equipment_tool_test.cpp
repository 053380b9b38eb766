/*
 * Checks the bridge between equipmentTool and the host by calling its methods and reading back the
 * calls that the host recorded. Queries are judged by their return value: a fallback string such
 * as "android_os" means that the host method was not found. The last test removes the host's
 * methods and expects just those fallbacks, which gives the inequalities in the test before it
 * their meaning.
 */
#include "platform/equipment_tool.h"

#include "engine/host.h"
#include "net/network_tool.h"
#include "platform/android_equipment_tool.h"
#include "support/app_test.h"

namespace {

using HostBridge = AppTest;
using Calls = std::vector<std::vector<std::string>>;

// All three mails get the same arguments, so the differences come from the kind alone. Feedback
// replaces the subject and appends version, device and system to the text, Share empties the
// recipient, and the kind given by number empties the body.
TEST_F(HostBridge, TheKindOfAMailDecidesItsSubjectRecipientAndBody) {
    launch({.language = Language::French});
    networkTool->UserInfo.device = "Slate";
    networkTool->UserInfo.os = "9";
    for (const MailKind kind : {MailKind::Feedback, MailKind::Share, MailKind{2}}) {
        equipmentTool->sendEmail("Subject", "a@b.org", "Text", kind);
    }
    const std::string feedback = "Text" + std::string(13, '\n') + "App Version:1.3\nDevice:Slate\nOS Version:9";
    EXPECT_EQ(
        hostCalls("sendEmail"),
        (Calls{{sentence("feedback"), "a@b.org", feedback}, {"Subject", "", "Text"}, {"Subject", "a@b.org", ""}}));
}

// A wrong class or signature on either side would pass silently for a host without the method.
TEST_F(HostBridge, EveryCallFindsItsMethodInTheHost) {
    launch();
    EXPECT_EQ(equipmentTool->md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(equipmentTool->getEquipmentDevice(), "android_device");
    EXPECT_NE(equipmentTool->getEquipmentDevice_On(), "android_device_on");
    EXPECT_NE(equipmentTool->getEquipmentOS(), "android_os");

    equipmentTool->shareFacebook("f", "", "id");
    equipmentTool->shareTwitter("t", "", "id");
    equipmentTool->SystemPopu("message");
    equipmentTool->SystemPopuAndTitle("title", "message");
    androidEquipmentTool->showMessageOfWebView("web", "late");
    androidEquipmentTool->hindkeybraod();
    const std::map<std::string, std::vector<std::string>> expected{
        {"shareFacebook", {"f", "", "id"}},
        {"shareTwitter", {"t", "", "id"}},
        {"SystemPopu", {"message"}},
        {"SystemPopuAndTitle", {"title", "message"}},
        {"showMessageOfWebView", {"web", "late"}},
        {"hindkeybraod", {}},
    };
    // Calls(1, arguments) is a list with one call, so a repeated call fails as well as a missing
    // one. An empty argument list still requires the call itself.
    for (const auto& [method, arguments] : expected)
        EXPECT_EQ(hostCalls(method), Calls(1, arguments)) << method;
}

TEST_F(HostBridge, AHostWithoutMethodsGivesTheDefaults) {
    launch();
    engine::host() = {};
    EXPECT_EQ(equipmentTool->getEquipmentDevice(), "android_device");
    EXPECT_EQ(equipmentTool->getEquipmentDevice_On(), "android_device_on");
    EXPECT_EQ(equipmentTool->getEquipmentOS(), "android_os");
    EXPECT_EQ(equipmentTool->shareFacebook("", "", ""), "android_facebook");
    EXPECT_EQ(equipmentTool->shareTwitter("", "", ""), "android_twitter");
    // The key is whatever the last digest call returns, so without a host it is the plain fallback
    // string.
    networkTool->getMd5ForThisProj();
    EXPECT_EQ(networkTool->requestKey, "android_md5");
}

} // namespace
