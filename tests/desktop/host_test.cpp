/*
 * Checks the desktop's side of the host calls: mail and sharing addresses, the opener process, the
 * device number, method lookup, alerts and sound. Most tests go through the same bridge class that
 * the app calls, while the fixture swaps the real opener for one that records the address. The
 * opener and the sound card are also tested directly, with a small script and SDL's dummy driver.
 */
#include "desktop/alert.h"
#include "desktop/host_methods.h"
#include "desktop/sound_card.h"
#include "engine/files.h"
#include "engine/host.h"
#include "platform/android_equipment_tool.h"
#include "support/engine_test.h"

#include <thread>

using namespace engine;

namespace {

class DesktopHost : public EngineTest {
protected:
    DesktopHost() {
        // Only the address is kept, so no mail program or browser starts during the tests.
        desktop::defineHostMethods({desktop::showAlert, [this](const std::string& address) { opened = address; }});
    }

    AndroidEquipmentTool bridge;
    std::string opened;
};

TEST_F(DesktopHost, MailAndSharingOpenEncodedAddresses) {
    bridge.sendEmail("Tea & cake", "", "é\n&bcc=x", MailKind::Share);
    // The ampersand must become %26, or the body's second line would add a bcc field. The line
    // break turns into %0D%0A, and é into its two UTF-8 bytes.
    EXPECT_EQ(opened, "mailto:?subject=Tea%20%26%20cake&body=%C3%A9%0D%0A%26bcc%3Dx");
    bridge.sendEmail("", "a?cc=b@c.example", "", MailKind::Feedback);
    // An unencoded question mark would end the recipient and begin the fields.
    EXPECT_THAT(opened, testing::StartsWith("mailto:a%3Fcc%3Db@c.example?subject="));
    bridge.shareTwitter("a b#c", "", "id");
    // A bare # would start the fragment and cut the text off after "b".
    EXPECT_THAT(opened, testing::MatchesRegex("https://twitter.*=a%20b%23c"));
    bridge.shareFacebook("d&e", "", "id");
    EXPECT_THAT(opened, testing::MatchesRegex("https://www.facebook.*=d%26e"));
}

TEST_F(DesktopHost, TheOpenerGetsTheAddressAsOneWordWithoutAShell) {
    // The script writes its argument count and first argument to one file and then renames it, so
    // the waiting loop never finds a half-written result. It calls /bin/mv by its full path
    // because PATH holds just the test folder.
    writeFile(folder / "xdg-open",
              "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.new\" && /bin/mv \"$0.new\" \"$0.got\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, since setenv may invalidate the pointer that getenv returned.
    const std::string usualPath = std::getenv("PATH");
    setenv("PATH", (folder / "").c_str(), true);
    desktop::openWithDesktop("mailto:$(false) a;b");
    setenv("PATH", usualPath.c_str(), true);

    // The opener runs as a separate process, so its result is awaited for up to 6000 times 10 ms,
    // one minute.
    for (int wait = 0; wait < 6000 && !files().exists(folder / "xdg-open.got"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A shell would have run $(false) and split the text at the semicolon and the space.
    EXPECT_EQ(files().read(folder / "xdg-open.got"), "1|mailto:$(false) a;b");
}

TEST_F(DesktopHost, TheDeviceNumberIsRandomAndKept) {
    const std::string number = bridge.getEquipmentDevice_On();
    EXPECT_THAT(number, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(bridge.getEquipmentDevice_On(), number);
    writeFile(folder / "device-number", "damaged");
    // A damaged file is not handed out as it is: a new number of full length takes its place.
    EXPECT_THAT(bridge.getEquipmentDevice_On(), testing::AllOf(testing::Ne(number), testing::SizeIs(32)));
}

TEST_F(DesktopHost, AMethodIsFoundOnlyUnderItsClassNameAndSignature) {
    // In JNI notation: takes one Java string and returns one.
    const std::string signature = "(Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(host().call({hostApplicationClass, "md5", signature}, {"abc"}), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(host().call({hostActivityClass, "md5", signature}, {"abc"}), std::nullopt);
    EXPECT_EQ(host().call({hostApplicationClass, "md5", "()V"}), std::nullopt);
}

TEST_F(DesktopHost, AlertsTakeTurnsAndTheInputWhileTheSceneRunsOn) {
    scene->addTouchListener({.began = [this](const Touch&) { return noting("touch")(), true; }});
    scene->addKeyListener([this](int) { noting("key")(); });
    scene->run(call(noting("running")));
    bridge.SystemPopuAndTitle("Title", "First");
    bridge.SystemPopu("Second");
    frames(1);
    tap({5, 5});
    director().releaseKey(backKey);
    EXPECT_EQ(colorAt(110, 165), white);

    tap({200, 130});
    // Neither the taps nor the key reached the scene while alerts were up, yet its action ran. The
    // next tap at the same corner does reach it, so both alerts are gone by then.
    EXPECT_EQ(takeTrace(), "running");
    EXPECT_EQ(colorAt(110, 165), black);
    tap({5, 5});
    EXPECT_EQ(takeTrace(), "touch");
}

TEST_F(DesktopHost, ATallAlertKeepsItsButtonInTheWindow) {
    // Forty line breaks make the text taller than the window, and the button must still be found
    // near the lower edge.
    bridge.SystemPopu(std::string(40, '\n'));
    tap({200, 18});
    EXPECT_THAT(director().overlay().children(), testing::IsEmpty());
}

TEST_F(DesktopHost, SoundsOverlapPauseAndStopOnTheRealMixer) {
    // SDL reads this when its audio starts, so it must be set before the card is made.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto music = packagedResources / "kvl/res/common/sound/fun_time.mp3";
    {
        desktop::SoundCard card;
        EXPECT_FALSE(card.play({"", packagedResources / "language.plist", true}));
        EXPECT_TRUE(card.play({"", music, true}));
        EXPECT_TRUE(card.play({"", music, true}));
        card.setPaused(true);
        // The first sound plays as music and the second, overlapping it, on a channel. The -1 asks
        // for the number of paused channels, hence one of each.
        EXPECT_EQ(std::tuple(Mix_PausedMusic(), Mix_Paused(-1)), std::tuple(1, 1));
        card.setPaused(false);
        EXPECT_EQ(std::tuple(Mix_PlayingMusic(), Mix_PausedMusic(), Mix_Playing(-1)), std::tuple(1, 0, 1));
        card.stopAll();
        EXPECT_EQ(std::tuple(Mix_PlayingMusic(), Mix_Playing(-1)), std::tuple(0, 0));
    }
    // The card is already gone at the end of its block. Shutting SDL down lets the next card start
    // its audio afresh with the other driver name.
    SDL_Quit();

    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_TRUE(desktop::SoundCard().play({"", music, true})) << "without a sound card nothing counts as missing";
}

} // namespace
