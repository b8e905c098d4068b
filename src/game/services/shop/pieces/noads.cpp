/*
 * Lets a card's animation segment play unless the card is marked as a no-ads one and either no-ads
 * check holds.
 */
#include "game/services/shop/pieces/noads.h"

#include "game/core/prefs/extentions.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {

ENGINE_COMPONENT(Noads);

void Noads::Describe(engine::Fields& fields) {
    fields.Optional("isNoAds", _isNoAds);
    fields.Optional("location", _location);
}

bool Noads::CheckAnimationSegment() const {
    return !_isNoAds || !(Extentions::IsNoAds() || GameADS::isNoAds());
}

}  // namespace nebrix
