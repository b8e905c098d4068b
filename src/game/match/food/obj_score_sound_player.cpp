/*
 * Gathers the audio sources below its node once, then mutes or unmutes them together, from the
 * caller's flag and the saved sound preference.
 */
#include "game/match/food/obj_score_sound_player.h"

#include "engine/audio/audio_source.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {

ENGINE_COMPONENT(ObjScoreSoundPlayer);

void ObjScoreSoundPlayer::Initialize() {
    const auto sources = node().GetAllInChildren<engine::AudioSource>(engine::Search::IncludeInactive);
    _audioSources.assign(sources.begin(), sources.end());
}

void ObjScoreSoundPlayer::Update(bool isSoundDisabled) {
    // The preference is read at each call; one never saved counts as 1, sounds on.
    const bool muted = isSoundDisabled || platform::Prefs().GetInt(PlayerPrefsController::Sounds, 1) != 1;
    for (const auto& source : _audioSources) {
        if (source) source->SetMuted(muted);
    }
}

}  // namespace nebrix
