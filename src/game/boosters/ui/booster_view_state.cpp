/*
 * Answers the questions that the booster cards and tiles ask about a kind: its look, whether it is
 * chosen, the stars it lacks and its next upgrade. Nothing is stored here, so each answer reflects
 * the controllers and currencies at the time of the call.
 */
#include "game/boosters/ui/booster_view_state.h"

#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/currencies/stars.h"

namespace nebrix {

BoosterViewState GetBoosterViewState(BoosterType type, bool showsAsChosen) {
    using enum BoosterViewState;
    if (!BoostersController::IsBoosterOpened(type)) return Locked;
    const bool isMax = BoostersController::IsBoosterLevelMax(type);
    // Being chosen is tested before the stock, so a caller that wants an empty kind shown as Zero
    // must not pass true for it.
    if (showsAsChosen) return isMax ? ActiveMaxLevel : Active;
    if (BoostersController::GetBoostersCount(type) <= 0) return isMax ? ZeroMaxLevel : Zero;
    return isMax ? InactiveMaxLevel : Inactive;
}

bool IsBoosterChosen(BoosterType type) {
    return std::ranges::count(BoostersController::chosenBoostersList(), type) > 0;
}

int GetStarsMissing(BoosterType type) {
    // With 50 stars needed and 30 held this gives 20. It is zero or negative once the player has
    // enough.
    return BoosterContainer::LoadFromResources(type).starsToUnlock - Stars::global().count();
}

const IBoosterCharacteristics* GetNextLevel(BoosterType type) {
    if (BoostersController::IsBoosterLevelMax(type)) return nullptr;
    return &BoosterContainer::LoadFromResources(type).GetCharacteristics(
        BoostersController::GetBoosterLevelIndex(type) + 1);
}

bool IsUpgradeAffordable(BoosterType type) {
    const IBoosterCharacteristics* next = GetNextLevel(type);
    // Both prices must be covered, each in its own currency.
    return next && Money::softMoney().IsHave(next->upgradePriceSoft) &&
           Money::hardMoney().CheckIsHave(next->upgradePriceHard);
}

}  // namespace nebrix
