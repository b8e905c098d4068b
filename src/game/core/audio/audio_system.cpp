/*
 * Plays sounds on a pool of reusable sources under the persistent node. A one-shot sound takes a
 * source, waits out the clip's length and gives the source back; a loop keeps its source until
 * `StopLoop` returns it. The waits run as routines of the pool itself, so a scene change does not
 * cut them off. Volume switches set mixer parameters and leave the sources alone.
 */
#include "game/core/audio/audio_system.h"

#include <deque>
#include <unordered_map>

#include "engine/audio/audio_source.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::AudioSource;
using engine::Ref;

constexpr float kOnDecibels = 0;
// As an amplitude this is a factor of about 0.00000006, against 1 for 0 decibels.
constexpr float kOffDecibels = -144;

/// The pool. It grows to the largest number of sounds that ever played at once.
class SceneAudioSystem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("audioSourcePrefab", _audioSourcePrefab); }

    AudioSource& Start(const Sound& sound, bool loop) {
        AudioSource& source = GetFreeAudioSource();
        source.SetClip(sound.audioClip);
        source.SetGroup(sound.mixerGroup);
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    // Takes the sound by value, because the routine outlives the call that started it and a
    // reference could dangle.
    engine::Routine PlayToEnd(Sound sound) {
        const Ref<AudioSource> source = Start(sound, false);
        // Real time, so that a changed time scale does not alter how long the source is held.
        co_await engine::RealSeconds(sound.audioClip.length());
        AddFreeAudioSource(*source);
    }

    engine::Routine PlayLimited(Sound sound, int maxSoundsCount) {
        const auto [entry, isFirstEver] = _limitedSounds.try_emplace(sound.audioClip, 0);
        // The first sound of a clip plays whatever the limit, even 0. With a limit of 3, a fourth
        // is dropped while three still sound.
        if (!isFirstEver && entry->second >= maxSoundsCount) co_return;
        ++entry->second;
        co_await PlayToEnd(sound);
        // Looks the clip up again, since clips added during the wait may have rehashed the map and
        // invalidated `entry`.
        --_limitedSounds[sound.audioClip];
    }

    void AddFreeAudioSource(AudioSource& source) { _freeAudioSources.emplace_back(source); }

private:
    static constexpr int kDefaultSourceCount = 5;

    void OnCreate() override {
        for (int i = 0; i < kDefaultSourceCount; ++i) AddFreeAudioSource(_audioSourcePrefab.Instantiate(node()));
    }

    AudioSource& GetFreeAudioSource() {
        // A source made here joins the queue only when its sound is over, which is how the pool
        // grows.
        if (_freeAudioSources.empty()) return _audioSourcePrefab.Instantiate(node());
        AudioSource& source = *_freeAudioSources.front();
        _freeAudioSources.pop_front();
        return source;
    }

    engine::Template<AudioSource> _audioSourcePrefab;
    std::deque<Ref<AudioSource>> _freeAudioSources;
    std::unordered_map<engine::AudioClip, int> _limitedSounds;
};

ENGINE_COMPONENT(SceneAudioSystem);

/// Made again after a shutdown has destroyed the persistent nodes.
SceneAudioSystem& Pool() {
    static Ref<SceneAudioSystem> pool;
    // The reference turns null once its pool is destroyed, so this test covers both the first use
    // and a restart.
    if (!pool) {
        pool = ApplicationController::prefabs()
                   .sceneAudioSystem.Instantiate(engine::World::persistent())
                   .Require<SceneAudioSystem>();
    }
    return *pool;
}

}  // namespace

void AudioSystem::Initialize() {
    Pool();
}

void AudioSystem::SetMasterVolume(std::string_view paramName, float decibels) {
    engine::Mixer::SetParameter(paramName, decibels);
}

void AudioSystem::Play(const Sound& sound) {
    Pool().StartRoutine(Pool().PlayToEnd(sound));
}

void AudioSystem::TryPlayLimited(const Sound& sound, int maxSoundsCount) {
    Pool().StartRoutine(Pool().PlayLimited(sound, maxSoundsCount));
}

Ref<AudioSource> AudioSystem::PlayLoop(const Sound& sound) {
    return Pool().Start(sound, true);
}

void AudioSystem::StopLoop(Ref<AudioSource>& source) {
    // Clearing the caller's reference first means a second call finds null, and the same source
    // cannot enter the queue twice.
    if (AudioSource* playing = std::exchange(source, nullptr).get()) {
        playing->Stop();
        Pool().AddFreeAudioSource(*playing);
    }
}

void AudioSystemExtension::InitializeGameAudio() {
    Switch(kMusic, SettingsPrefs::LoadIsMusicEnable());
    // With nothing stored the default of 1 turns sounds on; a stored value other than 1 turns them
    // off.
    Switch(kSounds, platform::Prefs().GetInt(PlayerPrefsController::Sounds, 1) == 1);
}

void AudioSystemExtension::Switch(std::string_view paramName, bool on) {
    AudioSystem::SetMasterVolume(paramName, on ? kOnDecibels : kOffDecibels);
}

}  // namespace nebrix
