/*
 * Declares the booster that makes the player's hole immortal and shows an effect on it.
 */
#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

class ImmortalBooster final : public BoosterKind<BoosterType::Immortal, ImmortalBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace nebrix
