#pragma once

#include "engine/animation/rig.h"

namespace engine {

/// Plays one clip on its node and those below.
///     Animation: {clip: windmill, speed: 0.5}
class Animation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start, unless it is playing already.
    void Play();
    /// Stops and goes back to the first frame.
    void Stop();
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip.
    float time() const { return _time; }
    float length() const { return _clip.length(); }

private:
    void AfterLoad() override;
    void OnEnable() override;
    void OnDisable() override { _playing = false; }
    void OnUpdate() override;

    AnimationClip _clip;
    float _speed = 1;
    bool _playOnEnable = true;
    bool _unscaledTime = false;

    Rig _rig;
    float _time = 0;
    bool _playing = false;
};

}  // namespace engine
