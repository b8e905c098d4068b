#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/match/reset/resettable.h"
#include "game/match/steering/follow_camera.h"

namespace engine {
class CanvasGroup;
}

namespace nebrix {

/// Steers the player's hole, whichever that is, by a stick that appears under the finger or by the arrow keys and
/// WASD, and has the camera follow it.
class Joystick final : public engine::Component, public engine::IPointerHandler, public IResettableActor {
public:
    static bool WasSteeringKeyPressed();

    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    void StartActor();
    void UpdateActor();
    void LateUpdateActor();

    /// The camera glides to this place behind and above the hole.
    void SetCameraFollow(float distance, float height) { _camera.SetOffset(distance, height); }
    /// Hidden images steer all the same.
    void SetImagesAlpha(float alpha);
    /// The player is steering.
    bool visible() const { return _visible; }
    /// How far a finger moves for full speed, in screen pixels.
    float ReachInPixels() const;

    int resetPriority() const override { return 30; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override;
    void PostResetActor() override { activated = true; }

    /// The hole's speed, in units a second.
    float tmSpeed = 0;
    bool activated = true;

private:
    /// In screen pixels.
    struct Touch {
        int pointer = 0;
        engine::Vec2 origin{0};
        engine::Vec2 position{0};
    };

    void OnPointerDown(const engine::Pointer& pointer) override;

    void TrackTouch();
    /// No longer than 1.
    engine::Vec2 TouchDirection() const;
    void Steer(engine::Vec2 direction) const;
    void ShowStick(bool shown) const;

    engine::Ref<engine::CanvasGroup> _base;
    engine::Ref<engine::Node> _stick;
    /// In canvas units: the stick's travel, and the parts of it at which the hole starts and reaches full speed.
    float _radius = 130;
    float _deadZone = 0.06f;
    float _fullSpeedAt = 0.4f;
    /// The share of the remaining turn that the skin makes in a second.
    float _turnRate = 14;
    FollowCamera _camera;

    std::optional<Touch> _touch;
    bool _visible = false;
    bool _wasFrozen = true;
};

}  // namespace nebrix
