#pragma once

#include <string>

#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {

class BaseBonus;

/// The arithmetic and the reports that the kinds of reward share.
class BonusExtension {
public:
    /// The skins that the player owns beyond the first.
    static int AdditionalSkinsOpened();
    /// What `x` coins grow to with so many further skins.
    static int GetNewBonusValue(int x, int skinsOpened);
    /// Rounds up to a multiple of 50.
    static int ScaleCoins(int coins, float multiplier);
    /// Rounds up.
    static int ScaleBoosters(int count, float multiplier);
    /// Rewrites the base amount of coins or boosters, for the roulette. Anything else, or null, is left alone.
    static void ChangeBonusValue(BaseBonus* bonus, int additionalSkinsOpened, float difficultyRewardsMultiplier);

    /// Tells analytics of a grant: `pairs`, then the balance, then the no-ads flag.
    static void Report(const std::string& event, EventData pairs, EventPair balance = CoinBalance());

private:
    static EventPair CoinBalance();
};

}  // namespace nebrix
