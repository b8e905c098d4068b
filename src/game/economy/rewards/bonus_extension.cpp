/*
 * Scales coin and booster rewards to the opened skins and a difficulty multiplier, and completes
 * the analytics reports of grants. ChangeBonusValue applies the growth by skins first and the
 * multiplier second, so the rounding up comes last.
 */
#include "game/economy/rewards/bonus_extension.h"

#include <cmath>

#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/economy/rewards/kinds/bonus_add_booster.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {

int BonusExtension::AdditionalSkinsOpened() {
    return ApplicationController::skinsData().GetOpenedCount() - 1;
}

int BonusExtension::GetNewBonusValue(int x, int skinsOpened) {
    const float coefficient = BonusesBase::instance().coefficientCurve.Evaluate(static_cast<float>(x));
    const int hundreds = x / 100;
    // Growth comes in whole hundreds per skin. For 250 coins, a coefficient of 0.6 and 3 skins,
    // 0.6 times 2 is floored to 1, which gives 250 + 300 = 550. Below 100 coins nothing is added.
    return x + skinsOpened * 100 * static_cast<int>(std::floor(coefficient * static_cast<float>(hundreds)));
}

int BonusExtension::ScaleCoins(int coins, float multiplier) {
    constexpr int kStep = 50;
    // 550 coins times 1.5 are 825, or 16.5 steps, which round up to 17 steps and 850 coins.
    return static_cast<int>(std::ceil(static_cast<float>(coins) * multiplier / kStep)) * kStep;
}

int BonusExtension::ScaleBoosters(int count, float multiplier) {
    return static_cast<int>(std::ceil(static_cast<float>(count) * multiplier));
}

void BonusExtension::ChangeBonusValue(BaseBonus* bonus, int additionalSkinsOpened, float difficultyRewardsMultiplier) {
    // A cast of null yields null, so a null bonus falls through both branches.
    if (auto* coins = dynamic_cast<BonusAddZints*>(bonus)) {
        coins->SetCount(
            ScaleCoins(GetNewBonusValue(coins->amount(), additionalSkinsOpened), difficultyRewardsMultiplier));
    } else if (auto* boosters = dynamic_cast<BonusAddBooster*>(bonus)) {
        boosters->SetCount(ScaleBoosters(boosters->CountFor(additionalSkinsOpened), difficultyRewardsMultiplier));
    }
}

void BonusExtension::Report(const std::string& event, EventData pairs, EventPair balance) {
    pairs.push_back(std::move(balance));
    pairs.emplace_back("NoAds", platform::Prefs().GetInt(PlayerPrefsController::IsNoAds));
    BaseAnalyticsController::SendCustom(event, pairs);
}

EventPair BonusExtension::CoinBalance() {
    return {std::string(PlayerPrefsController::Zints), Money::softMoney().count()};
}

}  // namespace nebrix
