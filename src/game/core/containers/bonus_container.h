#pragma once

#include <vector>

#include "engine/data/record.h"
#include "game/economy/rewards/reward_template.h"
#include "platform/obscured_int.h"

namespace nebrix {

/// The roulette's prizes, and the levels at which an offer is shown once.
class BonusContainer final : public engine::Record {
public:
    static BonusContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// The reward templates of each tier of cards, and the chance in percent of each draw from it.
    std::vector<RewardTemplate> blueCards;
    std::vector<RewardTemplate> deepBlueCards;
    std::vector<RewardTemplate> lightVioletCards;
    std::vector<RewardTemplate> violetCards;
    std::vector<platform::ObscuredInt> blueCardsGetChance;
    std::vector<platform::ObscuredInt> deepBlueCardsGetChance;
    std::vector<platform::ObscuredInt> lightVioletCardsGetChance;
    std::vector<platform::ObscuredInt> violetCardsGetChance;
    platform::ObscuredInt skipTimesToChangeBonusMapGift = 3;

    std::vector<platform::ObscuredInt> specialOfferLevels;
    std::vector<platform::ObscuredInt> specialOfferNoAdsLevels;
    std::vector<platform::ObscuredInt> instaLevels;
};

}  // namespace nebrix
