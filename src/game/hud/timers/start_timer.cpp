/*
 * Freezes the match under an overlay until a press or a steering key lets it go. OnStart registers
 * the overlay in LocalInformation::startTimer and sets the time scale to 0. Both inputs end in
 * OnClick, which hides the node, has ReleaseMatch restore the camera, time and music, and then
 * emits onPlay.
 */
#include "game/hud/timers/start_timer.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/tween/motions.h"
#include "game/core/audio/audio_system.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/steering/joystick.h"

namespace nebrix {
namespace {

constexpr float kPromptScale = 3.6f;
constexpr float kPromptPulseScale = 3.96f;
constexpr float kCameraDistance = 100;
constexpr float kCameraHeight = 145;

}  // namespace

ENGINE_COMPONENT(StartTimer);

engine::Signal<>& StartTimer::onPlay() {
    static engine::Signal<> signal;
    return signal;
}

// False when no overlay is registered, so callers need no check of their own.
bool StartTimer::IsWaiting() {
    return LocalInformation::startTimer && LocalInformation::startTimer->Require<StartTimer>().isShowed();
}

void StartTimer::Describe(engine::Fields& fields) {
    fields.Optional("setAsFirstSiblingAtStart", _setAsFirstSiblingAtStart);
    fields.Optional("playAnimation", _playAnimation);
}

void StartTimer::OnStart() {
    engine::Ref<engine::Node>& registered = LocalInformation::startTimer;
    // The registered overlay may be left from an earlier start; comparing nodes keeps this one
    // from destroying itself.
    if (registered && registered.get() != &node()) registered->Destroy();
    registered = node();

    _isShowed = true;
    engine::Time::SetScale(0);
    node().SetParent(*LocalInformation::mainCanvas, engine::Keep::LocalPose);
    if (_setAsFirstSiblingAtStart) node().SetAsFirstSibling();
    if (!_playAnimation) return;

    engine::Node& prompt = node().child(0);
    prompt.SetLocalScale(engine::Vec3(kPromptScale));
    // Unscaled, because the time scale of 0 set above would hold the pulse still.
    engine::ScaleTo(prompt, kPromptPulseScale, 2)
        .Ease(engine::Ease::OutExpo)
        .Loops(999, engine::LoopType::Yoyo)
        .Unscaled();
}

void StartTimer::OnUpdate() {
    if (Joystick::WasSteeringKeyPressed() && !LocalInformation::pauseForm && !StartGame::IsLoading()) OnClick();
}

void StartTimer::OnClick() {
    // The exchange lets one call through per showing, so a key and a touch together emit onPlay
    // once.
    if (!std::exchange(_isShowed, false)) return;
    AudioSystemExtension::TurnOnActionVolume();
    AudioSystemExtension::TurnOnActionMusicVolume();
    node().SetActive(false);
    ReleaseMatch();
    onPlay().Emit();
}

// Only a tap releases: an overlay that goes untapped, with its scene or at a replay, must not start the next match.
void StartTimer::ReleaseMatch() {
    if (LocalInformation::joystick) LocalInformation::joystick->SetCameraFollow(kCameraDistance, kCameraHeight);
    // A pointer press reaches OnClick without the pause check in OnUpdate, so time stays at 0
    // while the pause form is open.
    engine::Time::SetScale(LocalInformation::pauseForm ? 0 : 1);
    if (engine::Camera::main()) GameControllerInstance::PlayBackMusic();
    if (LocalInformation::player) GameControllerInstance::DoPlayerImmortal();
    engine::Tween::KillAllOf(node().child(0));
}

}  // namespace nebrix
