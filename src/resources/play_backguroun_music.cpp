/*
 * Plays the title track in a loop, preferring a copy in the writable folder to the packaged one.
 */
#include "resources/play_backguroun_music.h"

#include "app/globals.h"
#include "engine/audio.h"
#include "resources/res_manager.h"

void PlayBackgurounMusic::playMusic() {
    engine::playSound(resManager->isUserDocumentsRes(SYSTEM_COMMON + "sound/fun_time.mp3"), engine::Playback::Looped);
}

void PlayBackgurounMusic::stopAllMusic() {
    engine::stopAllSounds();
}
