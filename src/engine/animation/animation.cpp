/*
 * Advances a clip's time each update and has the rig pose the nodes for it; playing, stopping and
 * enabling only set that time and state.
 */
#include "engine/animation/animation.h"

#include "engine/base/time.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Describe(Fields& fields) {
    fields.Required("clip", _clip);
    fields.Optional("speed", _speed).Range(0);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("unscaledTime", _unscaledTime);
    fields.Operation("Play", this, &Animation::Play);
    fields.Operation("Stop", this, &Animation::Stop);
}

void Animation::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _rig.Bind(_clip, node());
    _rig.Pose(0);
}

void Animation::Stop() {
    _playing = false;
    _rig.Pose(0);
}

void Animation::AfterLoad() {
    Rig::Check(_clip, node());
}

void Animation::OnEnable() {
    if (_playOnEnable) Play();
}

void Animation::OnUpdate() {
    if (!_playing) return;
    _time += _speed * (_unscaledTime ? Time::realDelta() : Time::delta());
    // At length 2, a time of 2.1 wraps to 0.1 and goes on. Without looping, 2.1 is posed once and
    // playing ends. A clip of length 0 skips the wrap and ends too.
    if (_clip.loop() && length() > 0) _time = Repeat(_time, length());
    _playing = _time < length();
    _rig.Pose(_time);
}

}  // namespace engine
