/*
 * Scales a button's node with tweens: an endless idle bounce, a quick shrink on a press and an
 * elastic return on release. All of them are measured from _startScale, and Settle runs before
 * each so that they do not overlap.
 */
#include "game/core/controls/button_effect.h"

#include "engine/base/random.h"
#include "engine/tween/motions.h"
#include "game/core/audio/audio_system.h"
#include "game/core/scenes/camera_link.h"

namespace nebrix {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(ButtonEffect);

void ButtonEffect::Describe(engine::Fields& fields) {
    fields.Optional("bounce", _bounce);
    fields.Optional("bounceKoef", _bounceKoef).Range(0);
    fields.Optional("bounceTime", _bounceTime).Range(0.01f);
    fields.Optional("loopEase", _loopEase);
    fields.Optional("randomTime", _randomTime);
    fields.Optional("sound", _sound);
    fields.Optional("notScaleReset", _notScaleReset);
    fields.Optional("customStartScale", _customStartScale);
    fields.Optional("startScale", _startScale);
    fields.Operation("StartBounce", this, &ButtonEffect::StartBounce);
}

void ButtonEffect::SetStartScale(engine::Vec3 scale) {
    if (!_customStartScale) _startScale = scale;
}

void ButtonEffect::StartBounce() {
    _isStop = false;
    _bounce = true;
    Bounce();
}

void ButtonEffect::Stop() {
    if (!_bounce) return;
    Settle();
    _isStop = true;
}

void ButtonEffect::OnEnable() {
    if (_notScaleReset) SetStartScale(node().localScale());
    if (_randomTime) _bounceTime *= engine::Looks().Range(0.9f, 1.1f);
    Bounce();
    _isStop = false;
}

void ButtonEffect::OnPointerDown(const engine::Pointer&) {
    Settle();
    // Measured from the rest scale and not the current one, so quick repeated presses do not add
    // up: 1 goes to 0.9 each time.
    ScaleTo(node(), _startScale * kPressedScale, kPressSeconds).Ease(engine::Ease::InQuart).Unscaled();
    if (_sound && CameraUtility::TryGetMainCamera()) AudioSystem::Play(AudioSystem::ui().mainClick);
}

void ButtonEffect::OnPointerUp(const engine::Pointer&) {
    Settle();
    ScaleTo(node(), _startScale, kReleaseSeconds)
        .Ease(engine::Ease::OutElastic)
        .Unscaled()
        .OwnedBy(this)
        .OnComplete([this] { Bounce(); });
}

void ButtonEffect::Bounce() {
    if (!_bounce || _isStop) return;
    Settle();
    node().SetLocalScale(_startScale);
    // With a rest scale of 1 and the default factor, it swings between 1 and 1.1.
    _idleBounce = ScaleTo(node(), _startScale * _bounceKoef, _bounceTime)
                      .Ease(_loopEase)
                      .Unscaled()
                      .Loops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void ButtonEffect::Settle() {
    // The endless bounce has no end to be completed to, so it is put back to rest and killed
    // first; the remaining tweens then jump to their ends. Skipping callbacks keeps an interrupted
    // release from starting Bounce again.
    if (_idleBounce.IsActive()) node().SetLocalScale(_startScale);
    _idleBounce.Kill();
    engine::Tween::CompleteAllOf(node(), engine::Callbacks::Skip);
}

}  // namespace nebrix
