#pragma once

#include <vector>

#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "platform/obscured_int.h"

namespace nebrix {

/// The roulette's prizes, and the levels at which an offer is shown once.
class BonusContainer final : public engine::Record {
public:
    static BonusContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// The reward templates of each tier of cards, and the chances by which their variants are picked.
    std::vector<engine::Template<>> blueCards;
    std::vector<engine::Template<>> deepBlueCards;
    std::vector<engine::Template<>> lightVioletCards;
    std::vector<engine::Template<>> violetCards;
    std::vector<platform::ObscuredInt> blueCardsGetChance;
    std::vector<platform::ObscuredInt> deepBlueCardsGetChance;
    std::vector<platform::ObscuredInt> lightVioletCardsGetChance;
    std::vector<platform::ObscuredInt> violetCardsGetChance;

    std::vector<platform::ObscuredInt> specialOfferLevels;
    std::vector<platform::ObscuredInt> specialOfferNoAdsLevels;
    std::vector<platform::ObscuredInt> instaLevels;
};

}  // namespace nebrix
