#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// Starts the pull of every object that fits the player's hole and lies within `reach` hole scales of it.
void PullFoodWithin(float reach, float radius, float speed);
/// One pass of a magnet, whose reach is its radius.
void MagnetoEffect(float radius, float speed);
/// Seconds between two passes.
inline constexpr float kMagnetInterval = 0.3f;

class MagnetoBooster final : public BoosterKind<BoosterType::Magneto, MagnetoBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    bool IsAvailable() const override;
    bool CanActivate() const override { return IsAvailable(); }

private:
    engine::RoutineHandle _pull;
};

class SuperMagnetBooster final
    : public BoosterKind<BoosterType::SuperMagnet, MagnetoBoosterCharacteristics, DependentBooster> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    void DisableNormalBooster(const BoosterList& boosters) override;

private:
    engine::RoutineHandle _pull;
};

}  // namespace nebrix
