/*
 * Plays the engine's sounds through SDL_mixer. A looping sound is streamed as music if none is
 * held yet; every other sound is decoded whole and kept by file until stopAll(). Without a sound
 * card, play() reports success and loads nothing.
 */
#include "desktop/sound_card.h"

#include "engine/log.h"

#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 2048;
constexpr int mostPlaybacks = 32;
constexpr int endlessly = -1;

// Maps 1 to the mixer's full 128 and drops fractions: 0.3 gives 38.
int mixerVolume(const engine::Sound& sound) {
    return static_cast<int>(sound.volume * MIX_MAX_VOLUME);
}

// The sound libraries fill standard error with complaints about each device that they try in vain.
bool openAudioQuietly() {
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (!engine::isLogged(engine::LogLevel::Info)) dup2(nowhere, STDERR_FILENO);
    const bool opened = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    // Runs in both cases; if nothing was redirected, it merely puts the same file back.
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return opened;
}

} // namespace

SoundCard::SoundCard() : present(openAudioQuietly()) {
    if (present)
        Mix_AllocateChannels(mostPlaybacks);
    else
        engine::logWarning("no sound card, so the app runs silent");
}

SoundCard::~SoundCard() {
    // The members would be destroyed only after this body, when the mixer is already closed, so
    // the sounds are freed first.
    SoundCard::stopAll();
    if (present) Mix_CloseAudio();
    Mix_Quit();
}

bool SoundCard::play(const engine::Sound& sound) {
    if (!present) return true;
    return sound.loops && !music ? stream(sound) : playDecoded(sound);
}

bool SoundCard::stream(const engine::Sound& sound) {
    music.reset(Mix_LoadMUS(sound.file.c_str()));
    // Set before playing, so that the first samples already have the right volume.
    Mix_VolumeMusic(mixerVolume(sound));
    return music && Mix_PlayMusic(music.get(), endlessly) == 0;
}

bool SoundCard::playDecoded(const engine::Sound& sound) {
    auto& chunk = decoded[sound.file];
    if (!chunk) chunk.reset(Mix_LoadWAV(sound.file.c_str()));
    // The entry stays in the map empty, so the next play of this file tries to load it again.
    if (!chunk) return false;
    // With every channel busy, one more sound would not be missed.
    if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
        Mix_Volume(channel, mixerVolume(sound));
        Mix_PlayChannel(channel, chunk.get(), sound.loops ? endlessly : 0);
    }
    return true;
}

// Freeing a sound stops it.
void SoundCard::stopAll() {
    music.reset();
    decoded.clear();
}

void SoundCard::setPaused(bool paused) {
    if (!present) return;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

} // namespace desktop
