#pragma once

#include "game/boosters/types/booster.h"

namespace nebrix {

/// Dresses the hole in its skin's last level for the rest of the match.
class SuperMaxSkinBooster final
    : public BoosterKind<BoosterType::MaxSkin, MaxSkinBoosterCharacteristics, SuperBooster> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override {}
};

}  // namespace nebrix
