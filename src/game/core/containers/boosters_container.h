#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

class BoosterContainer;

/// The kinds of booster that the menus list, in their order.
class BoostersContainer final : public engine::Record {
public:
    static BoostersContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Empty for a kind that is not listed.
    engine::Sprite GetIcoSprite(BoosterType type) const;

    std::vector<engine::Asset<BoosterContainer>> boosters;
};

}  // namespace nebrix
