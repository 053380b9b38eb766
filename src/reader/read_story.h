#pragma once

#include "reader/story_script.h"
#include "widgets/app_layer.h"

#include <array>
#include <utility>

class MemoriesLayer;
class QuitReadStroyLayer;

// The reading scene. It plays the script of the selected chapter line by line, on taps or by itself, and at the end
// hands over to the interlude or, after the home menu's prologue, to the choice of a character. The line, the branch
// and the reading mode live in globals, because a new background brings a new reader.
class ReadStory : public AppLayer<ReadStory> {
public:
    static constexpr int tagFirstLine = 9;
    static constexpr int tagSecondLine = 10;
    static constexpr int tagChoicePopup = 65;
    static constexpr int tagMenuBar = 77;
    static constexpr int tagNameLabel = 300;

    // The scene to show next. That is the reader's, unless it has nothing to show: then it is the scene that follows
    // the script, or the home menu when the script is unusable.
    static Handle<Scene> createScene() { return createSceneFor(nullptr); }

    // Given a script, the reader carries on where the one before it stopped, with the music that it left playing.
    explicit ReadStory(std::shared_ptr<const StoryScript> script = nullptr, std::string music = "")
        : scriptLines(std::move(script)), currentMusic(std::move(music)) {}
    bool init() override;

private:
    // Where the dialogue starts, as a fraction of the window's width.
    static constexpr float dialogueLeft = 0.1f;
    static constexpr float noReveal = -1;
    static constexpr const char* noAnswer = " ";

    // Set-up and leaving: read_story.cpp
    static Handle<Scene> createSceneFor(std::shared_ptr<const StoryScript> script, std::string music = "");
    bool openScript();
    void addPopups();
    void addCloseButton(Layer& popup, Vec2 place, void (ReadStory::*callback)());
    void addTextBoxes();
    void addStage();
    void endChapter();
    void rebuildForNewBackground();
    void handOver(const std::function<Handle<Scene>()>& createNext, engine::Transition transition);

    // The interpreter: read_story_lines.cpp
    // Shows a dialogue whole that is still being revealed; else reads on to the next line with something to show.
    void ReadNextLog();
    // False for a silent line.
    bool playLine(const ScriptLine& line);
    void showBackground(const std::string& value);
    void showCharacters(const std::string& value);
    void playMusic(const std::string& value);

    // Speaker and dialogue: read_story_text.cpp
    static std::string playerName();
    static std::string replaceNameForChacter(std::string text);
    static std::string replaceName(std::string text);
    static std::string formateDialogue(const std::string& text);
    static std::string formateDialogueAgain(const std::string& text);
    static Handle<Label> showCharacterDalog(const std::string& text);
    static Size getCharSize(const std::string& text);
    void setNameBgSize(Size nameSize);
    void showCharacterName(const std::string& text);
    void splitIntoLines(const std::string& dialogue);

    // The choice popup: read_story_choice.cpp
    void noteAnswers(const std::string& dialogue);
    static void forgetAnswers();
    void openChoice();
    Handle<Sprite> selectBanchLayer();
    void ACallback();
    void BCallback();
    void CCallback();
    void chooseBranch(int branch);

    // The reveal and the tap hint: read_story_reveal.cpp
    void startReveal();
    void finishReveal();
    void scheduleAnimation_1();
    void scheduleAnimation_2();
    bool stopRevealBeyondScript(float& lineWidth);
    void pointRunAction() { playerHintAni(); }
    void pointStopAction() { stopHintAni(); }
    void playerHintAni();
    void stopHintAni();
    void hintAnimation();

    // Touches, the back key and the popups' close buttons: read_story_input.cpp
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void keyReleased(int keyCode) override;
    void touchBeganUnclock() { tapLocked = false; }
    bool isUncovered() const;
    void backChoiceCallback();
    void closeSettingLayerCallback();
    void closeMemorLayerCallback();
    void closeQuitLayerCallback();

    // The menu bar and the reading modes: read_story_menu.cpp
    Handle<Sprite> createMenu();
    void closeOropenCallback();
    void menuCloseOrOpen();
    void menuIsMove() { menuMoving = false; }
    void slowCallback();
    void normalCallback();
    void fastCallback();
    void readOnIn(ReadMode mode);
    ReadStory* activeReader();
    void readToSpeed();
    void readFirstLine();
    void scheduleSteps();
    void scheduleFast();
    void scheduleSlow();

    // The settings popup: read_story_settings.cpp
    Handle<Layer> createSettingLayer();
    void settingCallback();
    void settingLayerNormalCallback();
    void settingLayerSlowCallback();
    void settingLayerFastCallback();
    void chooseReadSpeed(int pixelsPerFrame);
    void applyBoxOpacity();

    Sprite* backgroundSprite = nullptr;
    std::array<Sprite*, 3> characterSprites{};
    Label* nameLabel = nullptr;
    std::shared_ptr<const StoryScript> scriptLines;
    // The file last started here, or by the reader that this one was rebuilt from.
    std::string currentMusic;

    // Each line of the dialogue, how far it is revealed and how far it is to be.
    std::string firstLineText;
    float firstLineReveal = 0;
    float firstLineWidth = noReveal;
    std::string secondLineText;
    float secondLineReveal = 0;
    float secondLineWidth = noReveal;

    Layer* settingLayer = nullptr;
    MemoriesLayer* memoriesLayer = nullptr;
    QuitReadStroyLayer* quitLayer = nullptr;
    Button* backButton = nullptr;
    Sprite* menuBar = nullptr;
    Sprite* nameBox = nullptr;
    Sprite* dialogBox = nullptr;
    Sprite* hintSprite = nullptr;
    int hintFrame = 0;
    bool menuClosed = true;
    bool noChoicePending = true;
    Label* transparencyLabel = nullptr;
    bool sliderGrabbed = false;
    bool menuMoving = false;
    bool tapLocked = false;

    // The scene that this reader has handed over to; null while it reads.
    Handle<Scene> nextScene;
};
