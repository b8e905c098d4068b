#include "game/match/steering/joystick.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/holes/hole_motion.h"
#include "game/match/holes/player_control.h"
#include "game/skins/skin_view.h"

namespace nebrix {

ENGINE_COMPONENT(Joystick);

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

struct SteeringKeys {
    Key arrow;
    Key letter;
    Vec2 direction;
};

constexpr SteeringKeys kSteeringKeys[] = {{Key::Left, Key::A, {-1, 0}},
                                          {Key::Right, Key::D, {1, 0}},
                                          {Key::Up, Key::W, {0, 1}},
                                          {Key::Down, Key::S, {0, -1}}};

Vec2 KeyDirection() {
    Vec2 sum{0};
    for (const SteeringKeys& keys : kSteeringKeys) {
        if (Input::IsHeld(keys.arrow) || Input::IsHeld(keys.letter)) sum += keys.direction;
    }
    return engine::Normalized(sum);
}

/// Null while the hole is out of play.
PlayerControl* ActivePlayer() {
    PlayerControl* player = LocalInformation::player.get();
    return player && player->node().IsActive() ? player : nullptr;
}

}  // namespace

bool Joystick::WasSteeringKeyPressed() {
    return std::ranges::any_of(kSteeringKeys, [](const SteeringKeys& keys) {
        return Input::WasPressed(keys.arrow) || Input::WasPressed(keys.letter);
    });
}

void Joystick::Describe(engine::Fields& fields) {
    fields.Required("base", _base);
    fields.Required("stick", _stick);
    fields.Optional("radius", _radius).Range(1);
    fields.Optional("deadZone", _deadZone).Range(0, 1);
    fields.Optional("fullSpeedAt", _fullSpeedAt).Range(0, 1);
    fields.Optional("turnRate", _turnRate).Range(0);
    fields.Optional("camera", _camera);
}

void Joystick::AwakeActor() {
    ResetActor();
}

void Joystick::StartActor() {
    activated = true;
    LateUpdateActor();
}

void Joystick::ResetActor() {
    _touch.reset();
    _visible = false;
    _camera.Reset();
    ShowStick(false);
}

void Joystick::SetImagesAlpha(float alpha) {
    _base->SetAlpha(alpha);
}

float Joystick::ReachInPixels() const {
    return _radius * engine::Canvas::scaleFactor();
}

void Joystick::OnPointerDown(const engine::Pointer& pointer) {
    if (!_touch) _touch = Touch{pointer.id, pointer.position, pointer.position};
}

// Reads the raw events, which have no drag threshold and also tell of a touch that began on the tap-to-play overlay:
// one that begins in a frozen match steers as soon as the match runs.
void Joystick::TrackTouch() {
    using Phase = engine::PointerEvent::Phase;
    for (const engine::PointerEvent& event : Input::pointerEvents()) {
        if (!_touch && _wasFrozen && event.phase == Phase::Down) {
            _touch = Touch{event.pointer, event.position, event.position};
        }
        if (!_touch || _touch->pointer != event.pointer) continue;
        _touch->position = event.position;
        if (event.phase == Phase::Up) _touch.reset();
    }
    // A release that opens an advertisement is never seen here: the game stands still from that frame on.
    if (Input::touchCount() == 0) _touch.reset();
    _wasFrozen = engine::Time::scale() == 0;
    if (!_touch) return;

    // The base trails a finger that goes too far, so that turning round never takes a long way back.
    const Vec2 offset = _touch->position - _touch->origin;
    if (glm::length(offset) > ReachInPixels())
        _touch->origin = _touch->position - glm::normalize(offset) * ReachInPixels();
}

Vec2 Joystick::TouchDirection() const {
    const Vec2 offset = _touch->position - _touch->origin;
    return engine::Normalized(offset) *
           engine::InverseLerp(_deadZone, _fullSpeedAt, glm::length(offset) / ReachInPixels());
}

void Joystick::UpdateActor() {
    TrackTouch();
    const Vec2 keys = KeyDirection();
    const bool canSteer = activated && IsLive() && engine::Time::scale() > 0 && ActivePlayer();
    _visible = canSteer && (_touch || keys != Vec2(0));
    ShowStick(canSteer && _touch);
    if (_visible) Steer(keys != Vec2(0) ? keys : TouchDirection());
}

// The hole goes where the stick points at once; only its skin takes time to turn.
void Joystick::Steer(Vec2 direction) const {
    if (direction == Vec2(0)) return;
    PlayerControl& player = *ActivePlayer();
    const engine::Vec3 way{direction.x, 0, direction.y};
    const float seconds = engine::Time::delta();
    player.skinView().TurnTowards(way, _turnRate * seconds);
    MoveHole(player.node(), way * tmSpeed * seconds);
}

void Joystick::ShowStick(bool shown) const {
    _base->node().SetActive(shown);
    if (!shown) return;
    _base->node().SetPosition({_touch->origin, 0});
    _stick->SetPosition({_touch->position, 0});
}

void Joystick::LateUpdateActor() {
    PlayerControl* player = ActivePlayer();
    if (!player) return;
    // Growing, too, can take the hole over the edge.
    if (engine::Time::delta() > 0) MoveHole(player->node(), engine::Vec3(0));
    const engine::Vec3 target = OnGround(player->node().position());
    if (StartTimer::IsWaiting()) _camera.JumpTo(target);
    _camera.Follow(player->mainCamera().node(), target);
}

}  // namespace nebrix
