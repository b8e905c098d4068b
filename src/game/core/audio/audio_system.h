#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "game/core/audio/sounds_container.h"
#include "game/core/state/application_controller.h"

namespace nebrix {

/// Plays sound effects on a pool of sources that outlives every scene.
///     AudioSystem::Play(AudioSystem::ui().mainClick);
class AudioSystem {
public:
    /// The catalogues.
    static const UiSounds& ui() { return ApplicationController::soundsController().uiSounds; }
    static const ActionSounds& action() { return ApplicationController::soundsController().actionSounds; }
    static const BoostersSounds& boosters() { return ApplicationController::soundsController().boostersSounds; }

    /// Creates the pool ahead of the first sound.
    static void Initialize();
    static void SetMasterVolume(std::string_view paramName, float decibels);

    static void Play(const Sound& sound);
    /// Plays nothing while that many sounds of this clip, started here, are still sounding.
    static void TryPlayLimited(const Sound& sound, int maxSoundsCount);
    /// The loop outlives the scene: its owner must stop it, at the latest when it is destroyed.
    [[nodiscard]] static engine::Ref<engine::AudioSource> PlayLoop(const Sound& sound);
    /// Takes the source back and clears the Ref; harmless when that is clear already.
    static void StopLoop(engine::Ref<engine::AudioSource>& source);
};

/// The switches of the mixer. Music and Sounds are the player's; the Action pair is on while a match runs, and the
/// Pause pair is off while it is paused.
class AudioSystemExtension {
public:
    /// Applies the player's stored switches.
    static void InitializeGameAudio();

    static void TurnOnMusicVolume() { Switch(kMusic, true); }
    static void TurnOffMusicVolume() { Switch(kMusic, false); }
    static void TurnOnSoundsVolume() { Switch(kSounds, true); }
    static void TurnOffSoundsVolume() { Switch(kSounds, false); }
    static void TurnOnActionVolume() { Switch(kAction, true); }
    static void TurnOffActionVolume() { Switch(kAction, false); }
    static void TurnOnPauseActionVolume() { Switch(kPauseAction, true); }
    static void TurnOffPauseActionVolume() { Switch(kPauseAction, false); }
    static void TurnOnPauseMusicVolume() { Switch(kPauseMusic, true); }
    static void TurnOffPauseMusicVolume() { Switch(kPauseMusic, false); }
    static void TurnOnActionMusicVolume() { Switch(kActionMusic, true); }
    static void TurnOffActionMusicVolume() { Switch(kActionMusic, false); }

private:
    static constexpr std::string_view kMusic = "MusicVolume";
    static constexpr std::string_view kSounds = "SoundVolume";
    static constexpr std::string_view kAction = "ActionVolume";
    static constexpr std::string_view kPauseAction = "PauseActionVolume";
    static constexpr std::string_view kPauseMusic = "PauseMusicVolume";
    static constexpr std::string_view kActionMusic = "ActionMusicVolume";

    static void Switch(std::string_view paramName, bool on);
};

}  // namespace nebrix
