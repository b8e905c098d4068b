#include "game/economy/rewards/kinds/bonus_gift.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/kinds/bonus_add_booster.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/match/difficulty/game_difficulty.h"

namespace nebrix {
namespace {

void AdjustForPack(BaseBonus& copy) {
    const float multiplier = GameDifficulty::GetCurrentGlobalParameters().rewardsMultiplier;
    if (auto* boosters = dynamic_cast<BonusAddBooster*>(&copy)) {
        boosters->SetAdjustedCount(BonusExtension::ScaleBoosters(boosters->amount(), multiplier));
        return;
    }
    copy.AdjustAmountToSkinsOpened();
    if (auto* coins = dynamic_cast<BonusAddZints*>(&copy)) {
        coins->SetAdjustedCount(BonusExtension::ScaleCoins(coins->GetShowedAmount(), multiplier));
    }
}

BonusPopup* ShowFrom(const std::vector<engine::Ref<BaseBonus>>& bonuses, size_t index) {
    if (index >= bonuses.size()) return nullptr;
    BonusPopup* popup = bonuses[index]->ShowBonusPopup(AdjustForPack, true);
    if (popup) popup->AddOnClaimCallback([bonuses, index] { ShowFrom(bonuses, index + 1); });
    return popup;
}

}  // namespace

ENGINE_COMPONENT(BonusGift);

void BonusGift::Describe(engine::Fields& fields) {
    BaseBonus::Describe(fields);
    fields.Required("type", _type);
    fields.Optional("bonuses", _bonuses);
}

void BonusGift::GetBonus() {
    AdjustAmountToSkinsOpened();
    for (const engine::Ref<BaseBonus>& bonus : _bonuses) bonus->GetBonus();
}

void BonusGift::AdjustAmountToSkinsOpened() {
    if (std::exchange(_isAdjusted, true)) return;
    for (const engine::Ref<BaseBonus>& bonus : _bonuses) {
        if (!dynamic_cast<BonusAddBooster*>(bonus.get())) bonus->AdjustAmountToSkinsOpened();
    }
}

BonusPopup* BonusGift::ShowBonusPopup(const Adjust&, bool) const {
    return ShowFrom(_bonuses, 0);
}

}  // namespace nebrix
