/*
 * Decides whether an object eaten by the player also gives a coin or a booster. TryDropCoin makes
 * one roll and leaves the coin itself to the mode. TryDropBoosters has two independent sources,
 * chance and the skin's seeker, each with its own counter in LocalInformation; both end in
 * DropBooster, which adds to the stock and sends an icon flying. The kind of booster is chosen at
 * the first drop and shared by all later drops of the match.
 */
#include "game/match/food/food_drops.h"

#include "engine/base/enum.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/reward_up_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/food/additional_booster_control.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/skins/abilities/passive_abilities.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

/// The first booster of a match drops from one object in (the location's total score / this).
constexpr int kDropsPerLocation = 7;

// Null when no prefab bears the kind's name. ChooseKind drops such kinds, which is why DropBooster
// can use the result untested.
const engine::Template<>* FindIcon(BoosterType type) {
    for (const auto& icon : ApplicationController::prefabs().boostersIco) {
        if (icon.prototype().name() == engine::EnumName(type)) return &icon;
    }
    return nullptr;
}

/// Fixes the kind for the rest of the match; false when the player has opened none that may drop.
bool ChooseKind() {
    // A copy, so that erasing kinds leaves the shared difficulty parameters as they are.
    auto kinds = GameDifficulty::GetCurrentGlobalParameters().targetActionBoosters;
    std::erase_if(kinds,
                  [](BoosterType type) { return !BoostersController::IsBoosterOpened(type) || !FindIcon(type); });
    // isChoseBoosterType stays unset here, so the next drop tries again.
    if (kinds.empty()) return false;
    LocalInformation::additionalBooster = engine::Dice().Pick(kinds);
    LocalInformation::isChoseBoosterType = true;
    LocalInformation::additionalZints->Find("Booster")->SetActive(false);
    return true;
}

void DropBooster(int& dropCount, std::vector<engine::Ref<engine::Node>>& icons) {
    if (!LocalInformation::isChoseBoosterType && !ChooseKind()) return;
    // Counted only once a kind is certain, so a failed choice does not use up a drop.
    ++dropCount;
    // The sum already includes this drop: with three boosters before it, 4 > 3 and the icon takes
    // the ability colour.
    const bool isByAbility =
        LocalInformation::additionalBoostersCount + LocalInformation::additionalBoostersAbilityCount >
        FoodDrops::MAX_LOCAL_BOOSTERS_AMOUNT;
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();

    engine::Node& icon = FindIcon(LocalInformation::additionalBooster)->Instantiate(*LocalInformation::mainCanvas);
    if (isByAbility) icon.Require<engine::Image>().SetColor(settings.additionalBoosterColorAbility);
    if (auto* flight = icon.Get<AdditionalBoosterControl>()) {
        const engine::Node& counters = *LocalInformation::additionalZints;
        flight->Fly(*counters.Find("Booster"), counters.Find("BoostersCount")->Require<engine::Label>(), isByAbility);
    }
    icons.emplace_back(icon);
    ApplicationController::prefabs().addBoosterEffect.Instantiate(LocalInformation::player->node());

    // In stock before the broadcast, so that listeners read the new count.
    BoostersController::AddBooster(LocalInformation::additionalBooster);
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
    Extentions::DoVibration(settings.vibroAdditionalBooster);
}

}  // namespace

void FoodDrops::TryDropCoin() {
    const SkinsDataBase& skins = ApplicationController::skinsData();
    const float roll = engine::Dice().Value();
    if (RewardUpBooster::isActive) {
        const float multiplier =
            GetCurrentBoosterCharacteristics<RewardUpBoosterCharacteristics>(BoosterType::RewardUp).rewardMultiplier;
        if (roll > multiplier / skins.rewardWithBoosterCoefficient) return;
        // Coins are gathered, and fly in batches.
        if (static_cast<float>(++LocalInformation::tempAdditionalZints) < multiplier) return;
    } else if (const float chance = BoostersController::rewardKoef() / skins.rewardWithoutBoosterCoefficient;
               chance <= 0 || roll > chance) {
        // Without the test for chance <= 0, a roll of exactly 0 would still give a coin at a
        // chance of 0.
        return;
    }
    CurrentMode()->OnCreateAdditionalZint();
}

void FoodDrops::TryDropBoosters(BoosterSeekerAbility* seeker, std::vector<engine::Ref<engine::Node>>& icons) {
    int& byChance = LocalInformation::additionalBoostersCount;
    // Each booster won by chance makes the next one rarer. With a total score of 700 the odds are
    // one in 100, then one in 300, then one in 500. The division is of integers, so a total of 706
    // gives the same.
    const int odds = LocalInformation::totalLocationScores / kDropsPerLocation * (2 * byChance + 1);
    if (engine::Dice().Range(0, odds) == 0 && byChance < MAX_LOCAL_BOOSTERS_AMOUNT) DropBooster(byChance, icons);

    int& byAbility = LocalInformation::additionalBoostersAbilityCount;
    // The seeker judges by its own counter, so its boosters neither lower the odds above nor count
    // towards that limit.
    if (seeker && seeker->IsGotBooster(byAbility)) DropBooster(byAbility, icons);
}

}  // namespace nebrix
