#pragma once

#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

class BaseBonus;
class BonusGift;

/// A bundle of boosters that is sold for coins.
class BoostersPackParameters final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;

    /// Null when the reward is no pack.
    const BonusGift* GetBonus() const;
    /// The kinds as they are designed, in order.
    std::vector<BoosterType> GetBoosters() const;
    /// False when the reward is no pack.
    bool IsAllBoostersInPackOpened() const;
    /// A multiple of 100 coins, which rises with the share of skins that the player owns.
    int GetPrice() const;

    engine::Sprite icon;
    /// Shown beside each kind.
    int count = 0;
    int minSoftPrice = 0;
    int maxSoftPrice = 0;
    engine::Template<BaseBonus> pack;
};

}  // namespace nebrix
