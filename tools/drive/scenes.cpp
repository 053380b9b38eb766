/*
 * Lets text start parts of the app directly: one table turns a class name into a function that
 * builds a scene, and startFlow turns a flow's name into a call on the layer it is given. A flow
 * acts on a layer that exists already, so its scene has to be made first.
 */
#include "drive/scenes.h"

#include "navigation/character_list_layer.h"
#include "navigation/character_menu_list.h"
#include "navigation/characters_layer.h"
#include "navigation/choose_story.h"
#include "navigation/next_chapter_loading.h"
#include "navigation/prologue_next_loading.h"
#include "navigation/rate_us_layer.h"
#include "navigation/tutorial_choice_layer.h"
#include "profile/invite_scene.h"
#include "profile/name_setting.h"
#include "profile/set_eamil_layer.h"
#include "profile/share_layer.h"
#include "profile/transfer_data.h"
#include "profile/unlock_layer.h"
#include "reader/memories_layer.h"
#include "reader/quit_read_stroy_layer.h"
#include "reader/read_story.h"
#include "reader/read_story_settinn_layer.h"
#include "shell/feedback_layer.h"
#include "shell/home.h"
#include "shell/library_layer.h"
#include "shell/new_layer.h"
#include "shell/setting_scene.h"
#include "shell/startup_scene.h"
#include "shell/tarn_web_view_layer.h"
#include "shell/tutorial_home_layer.h"
#include "widgets/loading.h"
#include "widgets/loading_download.h"
#include "widgets/loading_res.h"
#include "widgets/loading_res_tiem_out_layer.h"
#include "widgets/popup_for_small.h"

namespace drive {
namespace {

// The one popup without creation functions; it would be blank without texts.
Handle<Scene> smallPopupScene() {
    auto scene = make<Scene>();
    PopupForSmall* popup = scene->add(make<PopupForSmall>());
    popup->setTitle(sentence("No Network Detected"));
    popup->setContent(sentence("Network_failed"));
    popup->add(popup->getThisLayer());
    return scene;
}

} // namespace

// Built at the first call and shared by later ones, so the reference stays good until the program
// ends. The values are plain function pointers, so each createScene has to be callable without an
// object or arguments. A new class needs a line here to be found by name, and a second line with
// the same key would be dropped silently.
const SceneClasses& sceneClasses() {
    static const SceneClasses classes{
        {"PopupForSmall", &smallPopupScene},
        {"Loading", &Loading::createScene},
        {"LoadingRes", &LoadingRes::createScene},
        {"LoadingResTiemOutLayer", &LoadingResTiemOutLayer::createScene},
        {"LoadingDownload", &LoadingDownload::createScene},
        {"ReadStory", &ReadStory::createScene},
        {"QuitReadStroyLayer", &QuitReadStroyLayer::createScene},
        {"MemoriesLayer", &MemoriesLayer::createScene},
        {"ReadStorySettinnLayer", &ReadStorySettinnLayer::createScene},
        {"ChooseStory", &ChooseStory::createScene},
        {"CharacterListLayer", &CharacterListLayer::createScene},
        {"CharacterMenuList", &CharacterMenuList::createScene},
        {"CharactersLayer", &CharactersLayer::createScene},
        {"TutorialChoiceLayer", &TutorialChoiceLayer::createScene},
        {"NextChapterLoading", &NextChapterLoading::createScene},
        {"RateUsLayer", &RateUsLayer::createScene},
        {"PrologueNextLoading", &PrologueNextLoading::createScene},
        {"StartupScene", &StartupScene::createScene},
        {"Home", &Home::createScene},
        {"TutorialHomeLayer", &TutorialHomeLayer::createScene},
        {"NewLayer", &NewLayer::createScene},
        {"TarnWebViewLayer", &TarnWebViewLayer::createScene},
        {"LibraryLayer", &LibraryLayer::createScene},
        {"SettingScene", &SettingScene::createScene},
        {"FeedbackLayer", &FeedbackLayer::createScene},
        {"NameSetting", &NameSetting::createScene},
        {"SetEamilLayer", &SetEamilLayer::createScene},
        {"TransferData", &TransferData::createScene},
        {"InviteScene", &InviteScene::createScene},
        {"ShareLayer", &ShareLayer::createScene},
        {"UnlockLayer", &UnlockLayer::createScene},
    };
    return classes;
}

// A null layer, a layer of another class and an unknown name all end in false, with nothing
// started. True says that the flow was called, not that it succeeded.
bool startFlow(Node* layer, const std::string& name) {
    if (auto* startup = dynamic_cast<StartupScene*>(layer); startup && name == "data-chain") {
        // Set before the call, so that Rerequest runs with this stage already in place.
        startup->startupStage = StartupScene::Stage::HeadPictures;
        startup->Rerequest();
        return true;
    }
    // The entries are member pointers, so the table can be built before it is known whether the
    // layer is a Home.
    const std::map<std::string, void (Home::*)()> homeFlows{
        {"news", &Home::NewsCallback}, {"other-apps", &Home::LibraryCallback}, {"rating", &Home::RateUsCallback}};
    auto* home = dynamic_cast<Home*>(layer);
    // Both tests have to come before the call below: home may be null, and at would throw for a
    // name outside the table, such as "data-chain" asked of the home menu.
    if (!home || !homeFlows.contains(name)) return false;
    (home->*homeFlows.at(name))();
    return true;
}

} // namespace drive
