/*
 * Holds the reward templates of the map's gift and picks one at random, which GiftController shows
 * as a copy in a popup.
 */
#pragma once

#include "engine/base/random.h"
#include "game/economy/rewards/reward_template.h"

namespace nebrix {

/// What the map's gift can hold.
class MapGiftContainer final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override { fields.Required("rewards", _rewards); }
    const BaseBonus& GetRandom() const { return *engine::Dice().Pick(_rewards); }

private:
    std::vector<RewardTemplate> _rewards;
};

}  // namespace nebrix
