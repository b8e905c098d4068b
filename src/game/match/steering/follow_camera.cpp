/*
 * Smooths the point looked at and the camera's offset from it separately, so that a change of view
 * can glide while the target is followed closely.
 */
#include "game/match/steering/follow_camera.h"

#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace nebrix {

void FollowCamera::Describe(engine::Fields& fields) {
    fields.Optional("startDistance", _startDistance);
    fields.Optional("startHeight", _startHeight);
    fields.Optional("lag", _lag).Range(0.01f);
    fields.Optional("glide", _glide).Range(0.01f);
}

void FollowCamera::Reset() {
    SetOffset(_startDistance, _startHeight);
    // Taking the wanted offset at once skips the glide, and zero velocities keep earlier motion
    // from carrying on.
    _offset = _wantedOffset;
    _offsetVelocity = _focusVelocity = engine::Vec3(0);
}

void FollowCamera::Follow(engine::Node& camera, engine::Vec3 target) {
    const float seconds = engine::Time::delta();
    // In a frozen frame nothing is smoothed, yet the camera is still placed below, so a jump or
    // reset shows at once.
    if (seconds > 0) {
        _focus = engine::SmoothDamp(_focus, target, _focusVelocity, _lag, seconds);
        _offset = engine::SmoothDamp(_offset, _wantedOffset, _offsetVelocity, _glide, seconds);
    }
    camera.SetPosition(_focus + _offset);
    camera.LookAt(_focus);
}

}  // namespace nebrix
