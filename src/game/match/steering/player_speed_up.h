#pragma once

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

class Joystick;
struct SpeedBoosterCharacteristics;

/// Owns the speed of the Joystick on its node. Only the base speed compounds with the levels: the shares of a
/// booster and of a skin's ability are kept apart.
class PlayerSpeedUp final : public engine::Component, public IResettableActor {
public:
    void StartActor();

    int resetPriority() const override { return 20; }
    int postResetPriority() const override { return 30; }
    void ResetActor() override;
    void PostResetActor() override;

private:
    void OnCreate() override;

    void ApplySpeed();
    void LevelUp();
    void StartBooster(const SpeedBoosterCharacteristics& booster);
    void StopBooster();
    void StartAbility(float coefficient);
    void StopAbility();
    void RefreshImages();
    void StartGame();
    void StopGame();

    engine::Ref<Joystick> _thisJoystick;
    float _baseSpeed = 0;
    float _tempSpeed = 0;
    /// Not part of the speed while a booster runs.
    float _tempSpeedAbility = 0;
    bool _isActiveSpeedBooster = false;
    bool _isActiveSpeedAbility = false;
};

}  // namespace nebrix
