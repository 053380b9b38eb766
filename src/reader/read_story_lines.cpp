/*
 * Interprets the script: ReadNextLog looks for the next line with something to show, and playLine
 * puts its speaker, background, figures, dialogue, music and sound on the scene. g_logCount is the
 * position. playLine moves it for a line that it shows, the loop in ReadNextLog moves it past a
 * silent line, and at an open choice it stays until chooseBranch moves it. When no line is left,
 * endChapter takes over.
 */
#include "reader/read_story.h"

#include "engine/audio.h"
#include "reader/script_text.h"

#include <algorithm>

namespace {

// Each pass replaces one occurrence of each form of the name marker.
constexpr int namePasses = 5;

// Where one, two or three figures stand, as fractions of the window's width.
struct Lineup {
    std::array<float, 3> places;
    float scale;
};

constexpr std::array<Lineup, 3> phoneLineups{{
    {{0.5f}, 0.9f},
    {{1.3f / 4.5f, 2.8f / 4.5f}, 0.85f},
    {{0.7f / 4.5f, 0.5f, 3.25f / 4.5f}, 0.75f},
}};

constexpr std::array<Lineup, 3> tabletLineups{{
    {{0.5f}, 1.8f},
    {{0.25f, 0.75f}, 1.5f},
    {{0.25f, 0.5f, 0.75f}, 1.3f},
}};

void playStorySound(const std::string& name, engine::Playback playback) {
    engine::playSound(resource(SYSTEM_COMMON + "sound/" + name), playback);
}

} // namespace

void ReadStory::ReadNextLog() {
    if (!noChoicePending) return;
    if (std::exchange(isFirst, false)) g_logCount = 0;
    pointStopAction();
    // A dialogue is still being revealed while its reveal hasn't passed its width, such as 120 of
    // 300; this call then only completes it. The width -1 stands for no reveal and fails the test.
    if (firstLineReveal <= firstLineWidth) return finishReveal();

    for (; scriptLines->isShown(g_logCount); ++g_logCount) {
        if (playLine(scriptLines->line(g_logCount))) return;
        secondLineText.clear();
    }
    endChapter();
}

bool ReadStory::playLine(const ScriptLine& line) {
    showCharacterName(isVoiceOver(line.speaker) ? "" : replaceNameForChacter(line.speaker));
    showBackground(line.background);
    showCharacters(line.characterPictures);

    std::string dialogue = line.dialogue;
    for (int pass = 0; pass < namePasses; ++pass)
        dialogue = replaceName(std::move(dialogue));

    const bool rewinding = g_readSpeedType == ReadMode::Rewind;
    noteAnswers(dialogue);
    if (rewinding) {
        // Rewinding passes over a question without asking it again: its text is emptied and the
        // answers are forgotten, so no popup opens.
        if (!noChoicePending) dialogue.clear();
        noChoicePending = true;
        forgetAnswers();
    } else if (!noChoicePending) {
        openChoice();
        return true;
    }

    dialogue = formateDialogueAgain(textForBranch(formateDialogue(dialogue), g_theSelectBranch));
    // Speaker, background and figures are already applied here, so a silent line can still change
    // the stage, but its music and sound are skipped.
    if (dialogue.empty() && !rewinding) return false;

    splitIntoLines(dialogue);
    startReveal();
    g_logCount = rewinding ? std::max(g_logCount - 1, 0) : g_logCount + 1;
    playMusic(line.music);
    if (line.sound != nullValue) playStorySound(line.sound, engine::Playback::Once);
    return true;
}

void ReadStory::showBackground(const std::string& value) {
    std::string picture;
    if (value == nullValue) {
        // playMusic clears G_isResumeGame, so playLine has to come here first.
        if (G_isResumeGame || g_isReplaceBg) picture = scriptLines->backgroundBefore(g_logCount);
        g_isReplaceBg = false;
    } else if (namesBackground(value)) {
        picture = value;
    } else {
        logInfo("wrong background picture: ", value);
    }
    if (!picture.empty()) backgroundSprite->setPicture(resource(SYSTEM_COMMON + "background/" + picture));
}

void ReadStory::showCharacters(const std::string& value) {
    if (value == nullValue) return;
    for (Sprite* figure : characterSprites)
        figure->visible = false;

    const std::vector<std::string> names = characterPictureNames(value);
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Two names take entry 1: on a phone, places of about 0.29 and 0.62 of the width at scale
        // 0.85. With three entries and three sprites, three names are the most that fit.
        const Lineup lineup = phoneOrTablet(phoneLineups, tabletLineups)[names.size() - 1];
        Sprite& figure = *characterSprites[index];
        figure.setPicture(resource(SYSTEM_COMMON + "character/" + names[index]));
        figure.position = at(lineup.places[index], 0);
        figure.setScale(lineup.scale);
        figure.visible = true;
    }
}

void ReadStory::playMusic(const std::string& value) {
    const auto start = [this](const std::string& music) {
        currentMusic = music;
        playStorySound(music, engine::Playback::Looped);
    };
    if (value != nullValue) {
        if (value == currentMusic) return;
        engine::stopAllSounds();
        start(value);
    } else if (std::exchange(G_isResumeGame, false)) {
        const std::string earlier = scriptLines->musicBefore(g_logCount);
        // A resumed line that named its music has started it already.
        if (!earlier.empty() && earlier == currentMusic) return;
        engine::stopAllSounds();
        if (!earlier.empty()) start(earlier);
    }
}
