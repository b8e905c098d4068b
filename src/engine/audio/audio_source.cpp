/*
 * Connects components to the audio system: a source starts and stops its voices there and holds
 * the settings they read, while enabled listeners form a list whose last entry counts. Disabling a
 * source must stop its voices, since they point to it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {
namespace {

std::vector<const AudioListener*>& Listeners() {
    static std::vector<const AudioListener*> listeners;
    return listeners;
}

}  // namespace

ENGINE_COMPONENT(AudioSource);
ENGINE_COMPONENT(AudioListener);

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("group", _group);
    fields.Optional("volume", _volume).Range(0, 1);
    // A voice's clock runs at the pitch: at 2, a clip of 4 seconds takes 2, and at 0 it would
    // never end.
    fields.Optional("pitch", _pitch).Range(0.1f, 4);
    fields.Optional("range", _range).Range(0);
    fields.Optional("loop", _loop);
    fields.Optional("muted", _muted);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    Audio::Stop(*this, Audio::Role::Main);
    Audio::Start(*this, _clip, Audio::Role::Main);
}

void AudioSource::PlayOneShot(AudioClip clip) {
    Audio::Start(*this, clip, Audio::Role::OneShot);
}

void AudioSource::Stop() {
    Audio::Stop(*this, Audio::Role::Main);
    Audio::Stop(*this, Audio::Role::OneShot);
}

bool AudioSource::IsPlaying() const {
    return Audio::IsPlaying(*this);
}

void AudioSource::SetClip(AudioClip clip) {
    // Giving the same clip again leaves it playing; a new one waits for Play.
    if (clip != _clip) Audio::Stop(*this, Audio::Role::Main);
    _clip = clip;
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

const AudioListener* AudioListener::current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

// If this was the last in the list, the one enabled before it counts again.
void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

}  // namespace engine
