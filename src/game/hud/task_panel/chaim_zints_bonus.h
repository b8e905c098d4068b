#pragma once

#include <functional>

namespace nebrix {

struct ChaimZintsBonus {
    /// Offers so many coins in the reward popup; `onClaim` runs once they are granted.
    static void DoClaimZints(int zintsCount, std::function<void()> onClaim);
};

}  // namespace nebrix
