#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// While the flag is set, the scoreboard divides the bots' speed.
class FreezeBooster final : public BoosterKind<BoosterType::Freeze, FreezeBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    bool IsAvailable() const override { return !IsImitatedBySkin(); }

    static void ForceSetIsActive(bool active) { isActive = active; }
};

}  // namespace nebrix
