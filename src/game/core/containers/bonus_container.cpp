#include "game/core/containers/bonus_container.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(BonusContainer);

BonusContainer& BonusContainer::LoadFromResources() {
    return engine::LoadAsset<BonusContainer>("BonusContainer");
}

void BonusContainer::Describe(engine::Fields& fields) {
    fields.Optional("blueCards", blueCards);
    fields.Optional("deepBlueCards", deepBlueCards);
    fields.Optional("lightVioletCards", lightVioletCards);
    fields.Optional("violetCards", violetCards);
    fields.Optional("blueCardsGetChance", blueCardsGetChance);
    fields.Optional("deepBlueCardsGetChance", deepBlueCardsGetChance);
    fields.Optional("lightVioletCardsGetChance", lightVioletCardsGetChance);
    fields.Optional("violetCardsGetChance", violetCardsGetChance);
    fields.Required("specialOfferLevels", specialOfferLevels);
    fields.Required("specialOfferNoAdsLevels", specialOfferNoAdsLevels);
    fields.Required("instaLevels", instaLevels);
}

}  // namespace nebrix
