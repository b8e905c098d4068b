#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// While the flag is set, swallowed objects drop more coins.
class RewardUpBooster final : public BoosterKind<BoosterType::RewardUp, RewardUpBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace nebrix
