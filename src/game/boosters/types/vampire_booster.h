#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// The player's hole listens, and drains the bots nearby.
class VampireBooster final : public BoosterKind<BoosterType::Vampire, VampireBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    bool IsAvailable() const override { return !IsImitatedBySkin(); }
};

}  // namespace nebrix
