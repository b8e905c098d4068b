/*
 * Binds the roulette's data asset to the members of a BonusContainer. LoadFromResources hands the
 * asset's name to the engine, and Describe pairs each key with the member that holds its value:
 * card rewards, their chances and lists of levels.
 */
#include "game/core/containers/bonus_container.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(BonusContainer);

BonusContainer& BonusContainer::LoadFromResources() {
    return engine::LoadAsset<BonusContainer>("BonusContainer");
}

void BonusContainer::Describe(engine::Fields& fields) {
    fields.Required("blueCards", blueCards);
    fields.Required("deepBlueCards", deepBlueCards);
    fields.Required("lightVioletCards", lightVioletCards);
    fields.Required("violetCards", violetCards);
    fields.Required("blueCardsGetChance", blueCardsGetChance);
    fields.Required("deepBlueCardsGetChance", deepBlueCardsGetChance);
    fields.Required("lightVioletCardsGetChance", lightVioletCardsGetChance);
    fields.Required("violetCardsGetChance", violetCardsGetChance);
    // Registered as optional, unlike the other entries here; the member starts at 3.
    fields.Optional("skipTimesToChangeBonusMapGift", skipTimesToChangeBonusMapGift);
    fields.Required("specialOfferLevels", specialOfferLevels);
    fields.Required("specialOfferNoAdsLevels", specialOfferNoAdsLevels);
    fields.Required("instaLevels", instaLevels);
}

}  // namespace nebrix
