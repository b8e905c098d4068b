#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// While either kind's flag is set, the hole steers itself whenever the player does not.
class AutoplayBooster final : public BoosterKind<BoosterType::Autoplay, AutoplayBoosterCharacteristics> {
public:
    explicit AutoplayBooster(const AutoplayBoosterCharacteristics& characteristics);

    void Activate() override;
    void Deactivate() override;
    bool CanActivate() const override;

    static void ForceSetAutoplay(bool active) { isActive = active; }
};

class SuperAutoPlayBooster final
    : public BoosterKind<BoosterType::SuperAutoPlay, AutoplayBoosterCharacteristics, DependentBooster> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace nebrix
