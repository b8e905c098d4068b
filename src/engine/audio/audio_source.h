#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip, in real time whatever the time scale, and behaves the same with or without a sound device.
/// It falls silent when it is disabled. The setters also act on what is already playing.
///     AudioSource: {clip: music/menu, group: MenuMusic, loop: true, playOnEnable: true}
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start. Does nothing without a clip, or while the source is not live.
    void Play();
    /// Plays a clip once, over whatever else this source plays.
    void PlayOneShot(AudioClip clip);
    void Stop();
    /// Also while muted.
    bool IsPlaying() const;

    AudioClip clip() const { return _clip; }
    /// Stops the old clip.
    void SetClip(AudioClip clip);
    MixerGroup group() const { return _group; }
    void SetGroup(MixerGroup group) { _group = group; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    float pitch() const { return _pitch; }
    bool muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    /// Above 0 the sound comes from the node's place, and fades to nothing this far from the AudioListener.
    float range() const { return _range; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioClip _clip;
    MixerGroup _group;
    float _volume = 1;
    float _pitch = 1;
    float _range = 0;
    bool _loop = false;
    bool _muted = false;
    bool _playOnEnable = false;
};

/// The ears for sources that have a range. The one enabled last counts; without any they are at the origin.
class AudioListener final : public Component {
public:
    static const AudioListener* current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
