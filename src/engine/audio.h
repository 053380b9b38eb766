#pragma once

#include <string>

namespace engine {

enum class Playback { Once, Looped };

// Plays on top of whatever is playing. A missing or damaged file is reported and plays nothing.
void playSound(const std::string& path, Playback playback, float volume = 1);
void stopAllSounds();
void pauseAllSounds();
void resumeAllSounds();

} // namespace engine
