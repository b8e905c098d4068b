/*
 * Draws the roulette's cards and keeps the counters of its cycle. Each tier has a pool that lasts
 * through the run; GetBonusInfo tops the pools up, draws from them by chance, and fills the list
 * of prizes and the shuffled strip held by ApplicationController. ChangeUselessBonuses later swaps
 * cards that have lost their use in both lists. Cards are pointers to design data and are compared
 * by address, while the counters live in the preferences.
 */
#include "game/economy/roulette/roulette_controller.h"

#include "engine/base/random.h"
#include "engine/host/application.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/kinds/unlock_bonuses.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/progression/store/maps_data_base.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Cards = std::vector<const BaseBonus*>;
using platform::Prefs;

constexpr std::string_view kSpinCount = "BonusSpinCount";
constexpr std::string_view kRewardSpinCount = "RewardSpinCount";
/// A skin's card is drawn up to this level, and replaced from it on.
constexpr int kLastCardLevel = 2;

// Refers to the design's lists instead of copying them, so the bonus container has to outlive the
// tiers.
struct Tier {
    const std::vector<RewardTemplate>& templates;
    const std::vector<platform::ObscuredInt>& chances;
    /// How often each drawn card lies on the strip.
    int copies;
    /// What can be drawn. Every build adds to it, and only draws take from it.
    Cards pool{};
};

/// By CardTier. Each run of the game draws from pools of its own.
std::array<Tier, 4>& Tiers() {
    static engine::UntilShutdown<std::array<Tier, 4>> tiers;
    return tiers.Get([] {
        const BonusContainer& design = App::bonusContainer();
        // The order must follow CardTier, since TierOf turns a position in this array into the
        // enum and PickReplacement turns it back.
        return std::array<Tier, 4>{{{design.blueCards, design.blueCardsGetChance, 3},
                                    {design.deepBlueCards, design.deepBlueCardsGetChance, 2},
                                    {design.lightVioletCards, design.lightVioletCardsGetChance, 1},
                                    {design.violetCards, design.violetCardsGetChance, 1}}};
    });
}

const BaseSkin* SkinOf(const BaseBonus* card) {
    const auto* skinCard = dynamic_cast<const BonusAddSkinLevel*>(card);
    return skinCard ? &App::skinsData().skin(skinCard->skinID()) : nullptr;
}

refactored::MapData* LocationOf(const BaseBonus* card) {
    const auto* locationCard = dynamic_cast<const BonusAddSkinLocation*>(card);
    return locationCard ? &MapsDataBase::GetMap(locationCard->mapId()) : nullptr;
}

bool IsClosedLocation(const BaseBonus* card) {
    return LocationOf(card) && !LocationOf(card)->isOpen.value();
}

bool IsOwnedLowSkin(const BaseBonus* card) {
    const BaseSkin* skin = SkinOf(card);
    return skin && skin->skinType == SkinType::Opened && skin->level <= kLastCardLevel;
}

// Cards that are neither skin nor location do not wear out, which makes them fit to replace any
// spent card.
bool IsOther(const BaseBonus* card) {
    return !SkinOf(card) && !LocationOf(card);
}

enum class Repeats { Allow, Skip };

void AddCards(Cards& cards, const Tier& tier, bool (*fits)(const BaseBonus*), Repeats repeats = Repeats::Allow) {
    for (const RewardTemplate& reward : tier.templates) {
        const BaseBonus* card = &*reward;
        // With Skip, a card that still lies in the pool from an earlier build is not added again.
        if (fits(card) && (repeats == Repeats::Allow || std::ranges::count(cards, card) == 0)) cards.push_back(card);
    }
}

void GetRandomBonusVariants(Tier& tier) {
    // One roll for each listed chance, so a tier with four chances yields four cards at most. A
    // chance of 0 yields none.
    for (const int chance : tier.chances) {
        if (engine::Dice().Range(0, 100) >= chance) continue;
        const BaseBonus* card = engine::Dice().Pick(tier.pool);
        App::bonusTypes.push_back(card);
        // A Blue card is laid on the strip three times and a Violet one once, which makes common
        // cards fill more of it.
        App::bonusFullList.insert(App::bonusFullList.end(), tier.copies, card);
        // Removes a single entry. A card that is in the pool twice can still be drawn by a later
        // roll.
        tier.pool.erase(std::ranges::find(tier.pool, card));
    }
}

/// Null for a card that is still of use.
const BaseBonus* PickReplacement(const BaseBonus* card) {
    // Level 2 is already spent here, although IsOwnedLowSkin still lets a skin of level 2 into the
    // pool.
    const bool isSpentSkin = SkinOf(card) && SkinOf(card)->level >= kLastCardLevel;
    const bool isOpenLocation = LocationOf(card) && !IsClosedLocation(card);
    if (!isSpentSkin && !isOpenLocation) return nullptr;

    const Tier& tier = Tiers()[static_cast<size_t>(RouletteController::TierOf(*card))];
    Cards candidates;
    AddCards(candidates, tier, IsOther);
    // Another closed location may stand in for an opened one, but a spent skin is replaced only by
    // a plain card. The candidates come from the tier's full design list, so the pool stays as it
    // is.
    if (isOpenLocation) AddCards(candidates, tier, IsClosedLocation);
    return engine::Dice().Pick(candidates);
}

}  // namespace

void RouletteController::GetBonusInfo() {
    App::bonusTypes.clear();
    App::bonusFullList.clear();
    // Runs from Violet down to Blue, so the prize list starts with the rarest cards. Only the
    // strip is shuffled.
    for (Tier& tier : Tiers() | std::views::reverse) {
        AddCards(tier.pool, tier, IsClosedLocation, Repeats::Skip);
        AddCards(tier.pool, tier, IsOwnedLowSkin, Repeats::Skip);
        // Repeats are allowed here, so plain cards that are not drawn gain weight: one template
        // that stays undrawn through three builds has three entries in the pool.
        AddCards(tier.pool, tier, IsOther);
        GetRandomBonusVariants(tier);
    }
    engine::Dice().Shuffle(App::bonusFullList);
}

void RouletteController::ChangeUselessBonuses() {
    // A reference to the pointer, so that the assignment at the end changes the list itself.
    for (const BaseBonus*& card : App::bonusTypes) {
        const BaseBonus* replacement = PickReplacement(card);
        if (!replacement) continue;
        // Compares what the cards give, not their addresses, so another card for the same skin or
        // location is swapped too. Plain cards cannot match: they have neither, and a card being
        // replaced has one. The old pointer is captured by value.
        const auto givesTheSame = [card](const BaseBonus* other) {
            return SkinOf(other) == SkinOf(card) && LocationOf(other) == LocationOf(card);
        };
        std::ranges::replace_if(App::bonusFullList, givesTheSame, replacement);
        card = replacement;
    }
}

void RouletteController::ChangeBonusValue(BaseBonus& copy) {
    // The first opened skin adds nothing: with one skin open the value passed is 0, with four it
    // is 3.
    BonusExtension::ChangeBonusValue(&copy, App::skinsData().GetOpenedCount() - 1,
                                     GameDifficulty::GetCurrentGlobalParameters().rewardsMultiplier);
}

CardTier RouletteController::TierOf(const BaseBonus& card) {
    const auto holdsCard = [&](const Tier& tier) {
        // Matches by address, so the argument must be the design card itself and must belong to a
        // tier; a copy made from it is not found.
        return std::ranges::any_of(tier.templates, [&](const RewardTemplate& reward) { return &*reward == &card; });
    };
    return static_cast<CardTier>(std::ranges::find_if(Tiers(), holdsCard) - Tiers().begin());
}

int RoulettePrefs::LoadSpinCount() {
    // Never negative, because the menu converts the count to an unsigned index.
    return std::max(Prefs().GetInt(kSpinCount), 0);
}

void RoulettePrefs::SaveSpinCount(int count) {
    Prefs().SetInt(kSpinCount, count);
}

int RoulettePrefs::LoadRewardSpinCount() {
    return Prefs().GetInt(kRewardSpinCount);
}

void RoulettePrefs::SaveRewardSpinCount(int count) {
    Prefs().SetInt(kRewardSpinCount, count);
}

std::optional<engine::DateTime> RoulettePrefs::LoadSpinTime() {
    if (!Prefs().HasKey(PlayerPrefsController::RouletteTime)) return std::nullopt;
    // Missing and damaged times differ: no key gives no value, while text that cannot be parsed
    // gives the default DateTime.
    return engine::DateTime::Parse(Prefs().GetString(PlayerPrefsController::RouletteTime)).value_or(engine::DateTime());
}

void RoulettePrefs::SaveSpinTime(engine::DateTime time) {
    Prefs().SetString(PlayerPrefsController::RouletteTime, time.ToString());
}

}  // namespace nebrix
