/*
 * Builds the home menu and turns its buttons, touches and back key into scene changes, popups or
 * requests. init adds the buttons before it greets a newcomer, because the greeting changes the
 * resume button's pictures. The menu's handlers here return at once while the shared lock
 * subTouchSign is set; the tutorial and the web page set it as they open. What the player chose to
 * read reaches the next scene through globals and the store.
 */
#include "shell/home.h"

#include "app/store_keys.h"
#include "app/visits.h"
#include "navigation/choose_story.h"
#include "navigation/rate_us_layer.h"
#include "net/network_tool.h"
#include "shell/setting_scene.h"
#include "shell/tarn_web_view_layer.h"
#include "shell/tutorial_home_layer.h"
#include "widgets/loading.h"

#include <utility>

namespace {

// The chapter alone does not tell: the prologue button stores one too.
bool isReadingPlaceStored() {
    return !store().getString(key::savedCharacter).empty();
}

} // namespace

bool Home::init() {
    // ResumGameCallback can only raise this flag, so each return to the menu lowers it.
    G_isResumeGame = false;
    // The lock is shared and outlives the scene: left set by an earlier menu, it would make this
    // one deaf to input.
    subTouchSign = false;

    // Tablets show the phone's picture, enlarged.
    Sprite* background = addSprite(*this, resource(SYSTEM_COMMON + "ui/home_bg.jpg"), at(0.5f, 0.5f), 1);
    if (isTablet()) background->setScale(2.2f);
    addSprite(*this, languageArt("biaoti.png"), at(0.45f, 0.7f), 1);
    addButtons();
    greetNewcomer();
    addInviteCodeLabel(*background);
    addParkedPopups();
    addWaitLayer();
    listenToTouches(Swallow::No);
    listenToKeys();
    return true;
}

void Home::addButtons() {
    const auto resume = button(languageArt("home_resume.png"), at(0.18f, 0.3f), &Home::ResumGameCallback);
    const auto privacy = button(languageArt("home_privacy_policy.png"), at(0.9f, 0.9f), &Home::WebViewCallback);
    const auto invite = button(languageArt("home_invite.png"), at(0.9f, 0.9f), &Home::InviteFriendCallback);
    // Lies at the same place as the privacy button, so only one of the two may be visible.
    invite->visible = false;
    // The menu keeps the buttons alive; these plain pointers own nothing and serve later changes.
    resumeButton = resume.get();
    privacyButton = privacy.get();
    addMenu(*this,
            {
                resume,
                button(languageArt("home_prologue.png"), at(0.44f, 0.3f), &Home::PrologueCallback),
                button(languageArt("home_choose_story.png"), at(0.7f, 0.3f), &Home::ChooseStoryCallback),
                invite,
                button(commonArt("home_feedback.png"), at(0.93f, 0.2f), &Home::FeedbackCallback),
                button(languageArt("home_setting.png"), at(0.93f, 0.4f), &Home::SettingCallback),
                privacy,
            },
            3);
}

// Shows the tutorial when it is due, and words the resume button for a player who has nothing to resume.
void Home::greetNewcomer() {
    const std::string startReading = languageArt("tutorial_sta_reading.png");
    // Read before countVisit below, which would otherwise hide that this is the first visit.
    const bool isFirstVisit = store().getInt(key::homeVisits) == 0;
    // Due on the first visit, and on later ones for as long as the player's step is still none.
    if (isFirstVisit || NetworkTool::stringToint(networkTool->UserInfo.steps) == TutorialStep::none) {
        subTouchSign = true;
        Layer* tutorial = add(TutorialHomeLayer::createLayer(), 20, tagTutorialLayer);
        // Works while the lock is set, because its callback does not test it.
        addMenu(*tutorial, {button(languageArt("skip_btn.png"), at(0.88f, 0.9f), &Home::skepTutorialCallbakc)}, 3);
        // The start picture becomes the normal face, and the resume picture it replaces becomes
        // the pressed one.
        resumeButton->pressedFace = std::exchange(resumeButton->face, make<Sprite>(startReading));
    }
    countVisit(key::homeVisits);

    // Runs after the tutorial's change and overrides it: until a reader visit is counted, the
    // button has the start picture and no pressed face.
    if (store().getInt(key::readerVisits) == 0) {
        resumeButton->face = make<Sprite>(startReading);
        resumeButton->pressedFace = nullptr;
    }
}

void Home::addInviteCodeLabel(Node& background) {
    const std::string text = sentence("Invite Code") + " :" + networkTool->UserInfo.share_code;
    inviteCodeLabel = addLabel(background, text, systemFont(phoneOrTablet(50, 40)),
                               at(phoneOrTablet(0.5f, 0.33f), 0.06f), 10, engine::white);
    // Hidden but still needed: on phones its position and size define the invitation zone.
    inviteCodeLabel->visible = false;
}

// Nothing on screen marks it.
Rect Home::invitationZone() const {
    // On tablets the zone is fixed instead: from 30 to 80 percent of the width, in the lowest 15
    // percent of the height.
    if (isTablet()) return Rect::between(at(0.3f, 0), at(0.8f, 0.15f));
    return Rect::around(inviteCodeLabel->position, inviteCodeLabel->size());
}

bool Home::touchBegan(const Touch& touch) {
    if (subTouchSign) return false;
    if (invitationZone().encloses(touch.location)) GotToInviteFriend();
    return true;
}

void Home::keyReleased(int keyCode) {
    if (subTouchSign) return;
    logInfo("key released: ", keyCode);
    if (keyCode == engine::backKey) showCloseLayer();
}

void Home::ResumGameCallback() {
    if (subTouchSign) return;
    if (store().getInt(key::homeVisits) == 1) store().setInt(key::homeVisits, 2);
    director().replaceScene(Loading::createScene());
    // Raised after Loading::createScene has returned, so that call still sees the value from
    // before. Without a stored character it stays false, as init left it.
    if (isReadingPlaceStored()) G_isResumeGame = true;
}

void Home::PrologueCallback() {
    if (subTouchSign) return;
    G_isPrologue = true;
    store().setBool(key::lastReadIsPrologue, true);
    store().flush();
    currentSelectChapter = 0;
    // Stores chapter 0 but no character, so the prologue alone leaves isReadingPlaceStored false.
    store().setString(key::savedChapter, NetworkTool::intToString(currentSelectChapter));
    director().replaceScene(Loading::createScene());
}

void Home::ChooseStoryCallback() {
    if (subTouchSign) return;
    store().setBool(key::lastReadIsPrologue, false);
    director().replaceScene(ChooseStory::createScene());
}

void Home::FeedbackCallback() {
    if (!subTouchSign) sendFeedbackMail();
}

void Home::SettingCallback() {
    if (!subTouchSign) director().replaceScene(SettingScene::createScene());
}

void Home::WebViewCallback() {
    if (subTouchSign) return;
    subTouchSign = true;
    Layer* page = add(TarnWebViewLayer::create(), 199);
    // Starts one screen height below the view and slides up in 0.4 seconds. The lock is taken
    // before that, so the menu ignores input during the slide as well.
    page->position = at(0, -1);
    page->run(engine::moveTo(0.4f, {0, 0}));
}

// The skip has to be recorded as a step, since greetNewcomer shows the tutorial again while the
// step is none. The reader visit counted here matters there too: with a count above zero, the next
// menu no longer replaces the resume button's pictures on that account.
void Home::skepTutorialCallbakc() {
    networkTool->setSteps(TutorialStep::skipped);
    removeChild(tagTutorialLayer);
    subTouchSign = false;
    countVisit(key::readerVisits);
    store().flush();
}
