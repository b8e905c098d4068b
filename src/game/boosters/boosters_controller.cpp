/*
 * Keeps what the player holds of boosters outside a match. Stock lives in the preferences alone,
 * while the choice and the unlock records are held in one shared State and saved by the methods
 * that change them. LoadBoostersData has to fill the records before anything asks about unlocking.
 * Reaching enough stars leads through UnlockBoosters to OpenBooster and, while there is room, to
 * ChooseBooster. The skin factors read a snapshot that stays as it is until ResetActiveSkinBoosts
 * or SetMaxSkinBoosts replaces it.
 */
#include "game/boosters/boosters_controller.h"

#include "engine/host/application.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_prefs.h"
#include "game/core/prefs/extentions.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;
using enum BoosterType;

struct State {
    /// Indexed by kind.
    std::vector<BoosterData> boostersData;
    // Read when the state is first used, so the choice is there even before LoadBoostersData,
    // unlike the records.
    std::vector<BoosterType> chosen = BoostersPrefs::LoadChosen();
    SkinStats skinBoosts;
    engine::Signal<BoosterType> selected, unselected, upgraded;
};

State& state() {
    static engine::UntilShutdown<State> state;
    return state.Get();
}

BoosterData& RecordOf(BoosterType type) {
    // The position equals the kind's value because LoadBoostersData adds the records in that
    // order. While the vector is still empty, at() throws.
    return state().boostersData.at(static_cast<size_t>(type));
}

void SaveRecords() {
    BoostersPrefs::SaveData(state().boostersData);
}

/// These are offered during a match, so there is nothing to unlock.
bool IsOffered(BoosterType type) {
    return type == MaxSkin || type == SuperAutoPlay || type == SuperMagnet || type == SuperSpeedUp;
}

std::string NeverSeenKey(BoosterType type) {
    return "is_need_warning_" + engine::EnumName(type);
}

/// Set once something other than a purchase from the store opened the kind, or would have opened it.
std::string ForGoodKey(BoosterType type) {
    return "is_opened_for_good_" + engine::EnumName(type);
}

void MarkOpenedForGood(BoosterType type) {
    // UnlockBoosters comes here for each kind within reach on each run, so the flag is written
    // only when it isn't set yet.
    if (!Prefs().GetBool(ForGoodKey(type))) Prefs().SetBool(ForGoodKey(type), true);
}

float PercentToFactor(float percent) {
    // 25 percent gives 1.25, and 0 gives 1.
    return percent / 100 + 1;
}

}  // namespace

std::span<const BoosterType> BoostersController::boostersTypes() {
    static const std::vector<BoosterType> all = engine::EnumValues<BoosterType>();
    return all;
}

std::span<const BoosterType> BoostersController::actionBoostersTypes() {
    // A new kind for the bar has to be added here by hand, whereas boostersTypes takes it from the
    // enum.
    static constexpr BoosterType kBarKinds[] = {Speed,   Freeze,   Magneto, RewardUp,  Immortal,
                                                Vampire, Autoplay, Clone,   EnemyRadar};
    return kBarKinds;
}

int BoostersController::GetBoostersCount(BoosterType type) {
    return Prefs().GetInt(engine::EnumName(type));
}

void BoostersController::AddBooster(BoosterType type, int count) {
    SetBoosterCount(type, GetBoostersCount(type) + count);
}

void BoostersController::SetBoosterCount(BoosterType type, int count) {
    Prefs().SetInt(engine::EnumName(type), count);
}

void BoostersController::RemoveBooster(BoosterType type) {
    AddBooster(type, -1);
    Extentions::SetIsUsedBooster(true);
}

int BoostersController::GetBoosterPrice(BoosterType type) {
    return GetCurrentBoosterCharacteristics(type).estimatedValue;
}

void BoostersController::UpdateBoostersAchievements(BoosterType type) {
    AchievementController::OnUseBooster(type, 1);
}

const std::vector<BoosterType>& BoostersController::chosenBoostersList() {
    return state().chosen;
}

void BoostersController::ChooseBooster(BoosterType type) {
    std::vector<BoosterType>& chosen = state().chosen;
    // With Speed, Freeze and Magneto chosen, adding Clone leaves Freeze, Magneto, Clone. The
    // signal names just the new kind, so a listener that shows the whole choice has to read the
    // list again.
    if (std::ssize(chosen) >= kMaxChosen) chosen.erase(chosen.begin());
    chosen.push_back(type);
    BoostersPrefs::SaveChosen(chosen);
    boosterSelected().Emit(type);
}

void BoostersController::UnChooseBooster(BoosterType type) {
    std::vector<BoosterType>& chosen = state().chosen;
    if (const auto found = std::ranges::find(chosen, type); found != chosen.end()) {
        chosen.erase(found);
        BoostersPrefs::SaveChosen(chosen);
    }
    // Sent even when the kind wasn't in the list.
    boosterUnselected().Emit(type);
}

void BoostersController::LoadBoostersData(bool openAllBoosters) {
    const auto saved = BoostersPrefs::TryLoadData();
    std::vector<BoosterData>& records = state().boostersData;
    records.clear();
    for (const BoosterType type : boostersTypes()) {
        // The number of records made so far is also the index of the next kind. With 11 saved
        // records and 14 kinds, kinds 0 to 10 come from the save and 11 to 13 get starting values.
        if (saved && records.size() < saved->size()) {
            records.push_back((*saved)[records.size()]);
        } else {
            records.push_back({type, openAllBoosters || IsOffered(type) ||
                                         BoosterContainer::LoadFromResources(type).isUnlockedAtStart});
        }
    }
    if (saved) return;
    if (openAllBoosters) {
        // Since every record is open by now, UnlockBoosters below finds nothing new and neither
        // chooses nor announces a kind.
        for (const BoosterType type : boostersTypes()) MarkOpenedForGood(type);
        SaveRecords();
    }
    UnlockBoosters();
}

bool BoostersController::IsBoosterOpened(BoosterType type) {
    return RecordOf(type).isOpen;
}

void BoostersController::OpenBooster(BoosterType type) {
    // Marked before the call, which returns early for an open kind; so a kind that was bought
    // first still becomes the player's for good.
    MarkOpenedForGood(type);
    OpenBoughtBooster(type);
}

void BoostersController::OpenBoughtBooster(BoosterType type) {
    if (IsBoosterOpened(type)) return;
    RecordOf(type) = {type, true, true};
    SaveRecords();
}

void BoostersController::CloseBooster(BoosterType type) {
    // Doesn't ask IsBoosterOpenedForGood, so the caller has to do that before locking a kind.
    if (!IsBoosterOpened(type)) return;
    RecordOf(type) = {type, false, false};
    SaveRecords();
    // Runs after the save, so listeners already find the kind locked. The test is needed because
    // UnChooseBooster sends its signal in any case.
    if (std::ranges::find(chosenBoostersList(), type) != chosenBoostersList().end()) UnChooseBooster(type);
}

bool BoostersController::IsBoosterOpenedForGood(BoosterType type) {
    const BoosterContainer& container = BoosterContainer::LoadFromResources(type);
    // The stored flag also covers stars that the player once had, because UnlockBoosters sets it
    // when they are reached.
    return IsOffered(type) || container.isUnlockedAtStart || Stars::global().CheckIsHave(container.starsToUnlock) ||
           Prefs().GetBool(ForGoodKey(type));
}

void BoostersController::UnlockBoosters() {
    for (const BoosterType type : boostersTypes()) {
        if (!Stars::global().CheckIsHave(BoosterContainer::LoadFromResources(type).starsToUnlock)) continue;
        // A kind that the stars reach is theirs for good, also one that a purchase opened first.
        const bool wasOpened = IsBoosterOpened(type);
        OpenBooster(type);
        if (wasOpened) continue;
        // Without the test for room, ChooseBooster would push out the player's oldest choice.
        if (std::ssize(chosenBoostersList()) < kMaxChosen) ChooseBooster(type);
        OpenedContentStack::OnBoosterOpened(type);
    }
}

bool BoostersController::IsBoosterNeedOpenWarning(BoosterType type) {
    return RecordOf(type).isNeedWarning;
}

void BoostersController::SetIsBoosterNeedWarning(BoosterType type, bool isNeedWarning) {
    RecordOf(type).isNeedWarning = isNeedWarning;
    SaveRecords();
}

bool BoostersController::IsBoosterNeverSeenSinceUnlocked(BoosterType type) {
    // A missing key counts as never seen. CloseBooster leaves the key alone, so a kind that was
    // seen, locked and opened again isn't new a second time.
    return IsBoosterOpened(type) && Prefs().GetBool(NeverSeenKey(type), true);
}

void BoostersController::OnBoosterSeenSinceUnlocked(BoosterType type) {
    Prefs().SetBool(NeverSeenKey(type), false);
}

void BoostersController::ResetActiveSkinBoosts() {
    state().skinBoosts = SkinsDataBase::LoadFromResources().currentSkin().currentLevel();
}

void BoostersController::SetMaxSkinBoosts() {
    const BaseSkin& skin = SkinsDataBase::LoadFromResources().currentSkin();
    const int evolveLevel = skin.GetEvolveLevelId();
    // Before the skin evolves, its best level is the one just below the evolve level; afterwards
    // it is the last level. With an evolve level of 5 and a last level of 9, a skin at level 3
    // gets the boosts of level 4, and one at level 5 those of level 9.
    const int level = skin.level < evolveLevel ? evolveLevel - 1 : skin.maxLevel();
    state().skinBoosts = skin.levelData.at(static_cast<size_t>(level));
}

float BoostersController::SpeedKoef() {
    return PercentToFactor(state().skinBoosts.speed);
}

float BoostersController::SizeKoef() {
    return PercentToFactor(state().skinBoosts.size);
}

float BoostersController::Time() {
    return PercentToFactor(state().skinBoosts.time);
}

float BoostersController::rewardKoef() {
    // Passed on as it is, not turned from a percentage into a factor like the three above.
    return state().skinBoosts.reward;
}

engine::Signal<BoosterType>& BoostersController::boosterSelected() {
    return state().selected;
}

engine::Signal<BoosterType>& BoostersController::boosterUnselected() {
    return state().unselected;
}

engine::Signal<BoosterType>& BoostersController::boosterUpgraded() {
    return state().upgraded;
}

}  // namespace nebrix
