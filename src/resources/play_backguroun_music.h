#pragma once

#include "engine/node.h"

// Starts the title music and stops all audio.
class PlayBackgurounMusic : public engine::Node {
public:
    // Looped, on top of whatever is playing: to restart it, stop first.
    void playMusic();
    void stopAllMusic();
};
