#pragma once

#include <vector>

#include "engine/data/record.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

/// A pack of boosters in the shop.
// TODO: booster packs: the price and the look.
class BoostersPackParameters final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;

    /// False for a pack without a gift.
    bool IsAllBoostersInPackOpened() const;

    std::vector<RewardLink> gift;
};

}  // namespace nebrix
