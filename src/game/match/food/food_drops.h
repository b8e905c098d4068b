#pragma once

#include <vector>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace nebrix {

class BoosterSeekerAbility;

/// What an object may give on top of its score when the player's side eats it.
class FoodDrops {
public:
    static constexpr int MAX_LOCAL_BOOSTERS_AMOUNT = 3;

    static void TryDropCoin();
    /// By chance, and through the skin's `seeker` if it has one. A booster is in stock at once; its flying icon is
    /// added to `icons`.
    static void TryDropBoosters(BoosterSeekerAbility* seeker, std::vector<engine::Ref<engine::Node>>& icons);
};

}  // namespace nebrix
