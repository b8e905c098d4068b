#pragma once

#include "engine/base/ordered_map.h"
#include "game/boosters/types/booster.h"

namespace nebrix {

class ContinuousLineRenderer;
class Enemy;

/// Lines from the player's hole to the bots nearby, which tell prey from danger.
class RadarLines {
public:
    /// Seconds between two updates.
    static constexpr float kInterval = 0.5f;

    /// The reach is in hole scales.
    void Update(float reach);
    void Clear();
    bool IsAnyShown() const;

private:
    engine::OrderedMap<engine::Ref<Enemy>, engine::Ref<ContinuousLineRenderer>> _lines;
};

class EnemyRadarBooster final : public BoosterKind<BoosterType::EnemyRadar, EnemyRadarBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    void Kill() override;
    bool IsAvailable() const override { return !IsImitatedBySkin(); }

    void SetRadiusMultiplier(int multiplier) { _localRadiusMultiplier = multiplier; }

private:
    engine::Routine Scan();

    RadarLines _lines;
    engine::RoutineHandle _scan;
    int _localRadiusMultiplier = 1;
};

}  // namespace nebrix
