/*
 * Grants boosters of one type and works out how many to give. The type is settled in OnCreate, and
 * price, sprite and grant all ask type() for it. Both ways of claiming end in Grant, which adds
 * the boosters, tells listeners, flies icons and saves.
 */
#include "game/economy/rewards/kinds/bonus_add_booster.h"

#include "engine/data/codecs.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/boosters_type_container.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/services/online/gpgs_controller.h"
#include "game/services/shop/products/purchase_grant.h"

namespace nebrix {

ENGINE_COMPONENT(BonusAddBooster);

void BonusAddBooster::Describe(engine::Fields& fields) {
    AmountBonus::Describe(fields);
    fields.Required("type", _type);
}

// Until OnCreate has run, the answer can change as boosters are opened. With no substitute to
// offer, the designed type is returned although it is locked.
BoosterType BonusAddBooster::type() const {
    if (_isTypeSetCorrect || BoostersController::IsBoosterOpened(_type)) return _type;
    return BoostersTypeContainer::LoadFromResources().TryGetTypeForChange(_type).value_or(_type);
}

engine::Sprite BonusAddBooster::sprite() const {
    return BoostersTypeContainer::LoadFromResources().GetIcoForBooster(type());
}

int BonusAddBooster::GetBonusValue() const {
    return BoostersController::GetBoosterPrice(type()) * amount();
}

void BonusAddBooster::AdjustAmountToSkinsOpened() {
    SetAdjustedCount(CountFor(BonusExtension::AdditionalSkinsOpened()));
}

int BonusAddBooster::CountFor(int additionalSkinsOpened) const {
    // A price of at least 1 keeps the division below from dividing by zero.
    const int price = std::max(BoostersController::GetBoosterPrice(type()), 1);
    // Grows the worth in coins and turns it back into whole boosters, rounding down. Two boosters
    // at 30 are worth 60; if that grows to 100, the result is 100 / 30 = 3.
    return std::max(BonusExtension::GetNewBonusValue(price * amount(), additionalSkinsOpened) / price, 1);
}

void BonusAddBooster::OnCreate() {
    // Must come before the flag is set, since type() then returns _type without looking for a
    // substitute.
    _type = type();
    _isTypeSetCorrect = true;
    AmountBonus::OnCreate();
}

void BonusAddBooster::Grant(int count, const std::string& event) const {
    using App = ApplicationController;
    BoostersController::AddBooster(type(), count);
    PurchaseGrant::NoteBoosters(type(), count);
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
    const engine::Template<>* icon = App::prefabs().flyingBoosters.Find(type());
    // The icons are only for show: without one for this type, or without a canvas, the boosters
    // are granted all the same.
    if (icon && App::topBarCanvas) {
        for (int i = 0; i < count; ++i) icon->Instantiate(*App::topBarCanvas);
    }
    GPGS_Controller::Save();
    BonusExtension::Report(event, {{"Name", node().name()}});
}

}  // namespace nebrix
