#pragma once

#include "desktop/sdl.h"
#include "engine/devices.h"

#include <SDL_mixer.h>

#include <map>

namespace desktop {

// Plays sounds on top of each other, or silently nothing on a machine without a sound card.
class SoundCard : public engine::Speaker {
public:
    SoundCard();
    ~SoundCard() override;

    bool play(const engine::Sound& sound) override;
    void stopAll() override;
    void setPaused(bool paused) override;

private:
    bool stream(const engine::Sound& sound);
    bool playDecoded(const engine::Sound& sound);

    bool present = false;
    // The mixer streams one piece at a time; whatever plays beside it is decoded whole.
    std::unique_ptr<Mix_Music, engine::ReleaseWith<Mix_FreeMusic>> music;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, engine::ReleaseWith<Mix_FreeChunk>>> decoded;
};

} // namespace desktop
