#pragma once

#include "drive/event.h"
#include "engine/devices.h"

#include <fstream>

namespace drive {

// Stands in for the sound card: it notes what would be heard.
class RecordingSpeaker : public engine::Speaker {
public:
    explicit RecordingSpeaker(std::vector<Event>& events) : events(events) {}

    bool play(const engine::Sound& sound) override {
        if (!startsAsMp3(sound.file)) return false;
        events.push_back({.kind = Event::Kind::Play, .name = sound.path, .loops = sound.loops});
        return true;
    }
    void stopAll() override { events.push_back({.kind = Event::Kind::StopAll}); }
    void setPaused(bool pause) override { paused = pause; }

    bool paused = false;

private:
    // With a tag, or with the eleven set bits that start a frame.
    static bool startsAsMp3(const std::filesystem::path& file) {
        std::string start(3, '\0');
        std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start));
        return start == "ID3" || (start[0] == '\xFF' && (start[1] & 0xE0) == 0xE0);
    }

    std::vector<Event>& events;
};

} // namespace drive
