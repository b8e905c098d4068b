/*
 * Merges the catalogue asset with what the preferences remember of the player's skins.
 * LoadFromResources makes the one shared object; LoadData then lays the stored selection, types
 * and levels over it, or converts the older save when the mark of the present one is absent.
 * UpgradeSkinsFromLegacy works on those loaded levels, so it belongs after LoadData. The methods
 * that open, close or offer skins change the shared object first and then write it back through
 * SaveData.
 */
#include "game/skins/skins_data_base.h"

#include <fmt/format.h>

#include "engine/data/asset.h"
#include "engine/host/application.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kHasSaveKey = "DataSkins";
constexpr std::string_view kSelectedKey = "selected";
constexpr std::string_view kLegacyUpgradedKey = "SkinsUpgradedFromLegacy";
constexpr std::string_view kNewSkinHintKey = "NewSkinHint";
constexpr std::string_view kLevelUpHintKey = "LvlUpSkinHint";

// Entries are keyed by index, so reordering the catalogue would hand one skin's stored state to
// another.
std::string OpenedKey(int skinId) {
    return fmt::format("Opened{}", skinId);
}

std::string LevelKey(int skinId) {
    return fmt::format("Level{}", skinId);
}

std::string CardHintKey(int skinId) {
    return fmt::format("IsSkinCardWarning_{}", skinId);
}

/// The catalogue as it was before abilities.
struct LegacySkinsBase final : engine::Record {
    void Describe(engine::Fields& fields) override { fields.Required("skins", skins); }

    /// For each skin, the speed at each of its levels.
    std::vector<std::vector<float>> skins;
};

ENGINE_RECORD(LegacySkinsBase);

/// The first level that is at least as fast; failing that, the last.
int ConvertToNewSkinLevel(const BaseSkin& skin, float legacySpeed) {
    // With speeds 5, 6 and 8, an old speed of 5.5 gives level 1, and 9 stops at level 2.
    int level = 0;
    while (level < skin.maxLevel() && skin.levelData[level].speed < legacySpeed) ++level;
    return level;
}

}  // namespace

ENGINE_RECORD(SkinsDataBase);

SkinsDataBase& SkinsDataBase::LoadFromResources() {
    // What the player owns and wears belongs to one run, so each start takes the catalogue afresh.
    static engine::UntilShutdown<std::unique_ptr<SkinsDataBase>> skins;
    std::unique_ptr<SkinsDataBase>& loaded = skins.Get();
    // Loads on the first call; later calls return the same object with the changes made to it
    // since.
    if (!loaded) loaded = engine::LoadAssetCopy<SkinsDataBase>("GlobalSkins");
    return *loaded;
}

void SkinsDataBase::Describe(engine::Fields& fields) {
    fields.Optional("selectedSkin", selectedSkin).Range(0);
    fields.Required("data", data);
    fields.Optional("rewardWithBoosterCoefficient", rewardWithBoosterCoefficient).Range(1);
    fields.Optional("rewardWithoutBoosterCoefficient", rewardWithoutBoosterCoefficient).Range(1);
    fields.Optional("achievementIds", achievementIds);
}

void SkinsDataBase::AfterLoad() {
    // This bound depends on the length of the list, so it can't be a range on the field. An empty
    // catalogue fails here too, since 0 >= 0.
    if (selectedSkin >= skinsCount()) throw std::invalid_argument("the selected skin is not in the catalogue");
    // Keeps each id below kNoSkin, which GetSkinInLocation returns for "none".
    if (skinsCount() >= kNoSkin) throw std::invalid_argument("too many skins");
}

int SkinsDataBase::GetOpenedCount() const {
    return static_cast<int>(std::ranges::count(data, SkinType::Opened, &BaseSkin::skinType));
}

void SkinsDataBase::LoadData() {
    if (!Prefs().HasKey(kHasSaveKey)) return CheckPreviousSave();

    selectedSkin = Prefs().GetInt(kSelectedKey);
    // A stored id may lie outside the present catalogue; the first skin then takes its place.
    if (selectedSkin < 0 || selectedSkin >= skinsCount()) selectedSkin = 0;
    for (int id = 0; id < skinsCount(); ++id) {
        BaseSkin& loaded = skin(id);
        // The -1 stands for "nothing stored": a skin without an entry, such as one added since the
        // last save, keeps its catalogue type.
        const int state = Prefs().GetInt(OpenedKey(id), -1);
        if (state >= 0 && state <= static_cast<int>(SkinType::Closed)) loaded.skinType = static_cast<SkinType>(state);
        // Keeps the level a valid index: with a last level of 4, a stored 7 becomes 4.
        loaded.level = std::clamp(Prefs().GetInt(LevelKey(id), loaded.level), 0, loaded.maxLevel());
    }
}

void SkinsDataBase::SaveData() {
    Prefs().SetInt(kSelectedKey, selectedSkin);
    for (int id = 0; id < skinsCount(); ++id) SaveSkin(id);
    // LoadData reads the entries above once this mark is set, so it follows them.
    Prefs().SetBool(kHasSaveKey, true);
}

void SkinsDataBase::SaveSkin(int skinId) {
    Prefs().SetInt(OpenedKey(skinId), static_cast<int>(skin(skinId).skinType));
    Prefs().SetInt(LevelKey(skinId), skin(skinId).level);
}

/// The older save kept a 1 under the name of each skin that was owned.
void SkinsDataBase::CheckPreviousSave() {
    Prefs().SetInt(kSelectedKey, selectedSkin);
    for (int id = 0; id < skinsCount(); ++id) {
        BaseSkin& owned = skin(id);
        // The old marks go by name, not id. A skin that is already open keeps its catalogue level
        // and gets no entry here.
        if (Prefs().GetInt(owned.name) != 1 || owned.skinType == SkinType::Opened) continue;
        owned.level = owned.openedLevel;
        owned.skinType = SkinType::Opened;
        SaveSkin(id);
    }
    data.front().skinType = SkinType::Opened;
    Prefs().SetBool(kHasSaveKey, true);
}

void SkinsDataBase::OpenSkin(int skinId) {
    skin(skinId).skinType = SkinType::Opened;
    // The same mark that CheckPreviousSave looks for.
    Prefs().SetInt(skin(skinId).name, 1);
    selectedSkin = skinId;
    SaveData();
    // Runs after the type is set, so the new skin is in the count of opened ones.
    CheckSkinsUnlockAchievements();
}

// Unlike OpenSkin, leaves the selection as it is and runs no achievement check.
void SkinsDataBase::OpenSkinWithLevel(int skinId) {
    skin(skinId).skinType = SkinType::Opened;
    skin(skinId).level = skin(skinId).maxLevel();
    SaveData();
}

void SkinsDataBase::CloseSkin(int skinId) {
    BaseSkin& closed = skin(skinId);
    // A star skin whose map is complete goes back to being for sale, so its unlock isn't lost.
    // Other skins return to their catalogue type.
    const bool isEarned = closed.defaultSkinType == SkinType::Stars &&
                          MapDataExtension::IsComplete(MapsDataBase::GetMap(int{closed.openLocationOrderId}));
    closed.skinType = isEarned ? SkinType::Buy : closed.defaultSkinType;
    closed.level = 0;
    SaveData();
}

void SkinsDataBase::CheckStarsToUnlockSkins() {
    for (int id = 0; id < skinsCount(); ++id) {
        // Offering a skin moves it from Stars to Buy, so the next call passes it by and it is
        // announced once.
        if (skin(id).skinType != SkinType::Stars || !Stars::global().CheckIsHave(skin(id).starsToUnlock)) continue;
        OfferForSale(id);
        OpenedContentStack::OnSkinOpened(id);
    }
    SaveData();
}

void SkinsDataBase::OpenSkinInLocation(int locationOrderId) {
    const int id = GetSkinInLocation(locationOrderId);
    // Must come before OfferForSale, because skin() throws for kNoSkin.
    if (id == kNoSkin) return;
    OfferForSale(id);
    SaveData();
}

// Changes the type in memory and stores the two hints, but not the type itself; the callers follow
// with SaveData.
void SkinsDataBase::OfferForSale(int skinId) {
    skin(skinId).skinType = SkinType::Buy;
    SkinsHintsPrefs::SaveCardHintActive(skinId, true);
    SkinsHintsPrefs::SaveNewSkinActive(true);
}

int SkinsDataBase::GetSkinInLocation(int locationOrderId) const {
    for (int id = 0; id < skinsCount(); ++id) {
        // A skin that has been offered is no longer of type Stars, so a repeated call finds the
        // next one of the same location.
        if (data[id].openLocationOrderId == locationOrderId && data[id].skinType == SkinType::Stars) return id;
    }
    return kNoSkin;
}

std::string SkinsDataBase::GetLocationTerm(int skinId) {
    return "Skins/Unlock" + MapsDataBase::GetMap(int{skin(skinId).openLocationOrderId}).sceneLocalizeName.value();
}

void SkinsDataBase::CheckSkinsUnlockAchievements() {
    for (const BaseSkin& each : data) each.CheckSkinAchievement();
    AchievementController::CheckOpenedSkins(GetOpenedCount());
}

void SkinsDataBase::UpgradeSkinsFromLegacy() {
    // A second run would take converted levels for old ones and look up their speeds in the wrong
    // table.
    if (Prefs().GetBool(kLegacyUpgradedKey)) return;
    const auto& legacy = engine::LoadAsset<LegacySkinsBase>("Skins/LegacySkinsBase").skins;
    // The two lists may differ in length; skins without a legacy counterpart keep their level.
    for (size_t id = 0; id < std::min(legacy.size(), data.size()); ++id) {
        BaseSkin& owned = data[id];
        if (owned.skinType != SkinType::Opened || owned.level == 0) continue;
        // The highest level before the skin evolves: an evolve id of 5 gives 4, and an id of 0
        // still gives 0.
        const int lastPlainLevel = std::max(owned.GetEvolveLevelId() - 1, 0);
        // Also guards the lookup below: with 6 old levels, a level of 5 or more skips it. The
        // signed size makes an empty list count as "at top" instead of wrapping round.
        const bool wasAtTop = owned.level >= std::ssize(legacy[id]) - 1;
        owned.level =
            wasAtTop ? lastPlainLevel : std::min(ConvertToNewSkinLevel(owned, legacy[id][owned.level]), lastPlainLevel);
    }
    SaveData();
    OnLegacySkinsUpgraded();
}

void SkinsDataBase::OnLegacySkinsUpgraded() {
    Prefs().SetBool(kLegacyUpgradedKey, true);
}

bool SkinsHintsPrefs::LoadCardHintActive(int skinId, bool ifNeverStored) {
    return Prefs().GetBool(CardHintKey(skinId), ifNeverStored);
}

void SkinsHintsPrefs::SaveCardHintActive(int skinId, bool active) {
    Prefs().SetBool(CardHintKey(skinId), active);
}

bool SkinsHintsPrefs::LoadNewSkinActive() {
    return Prefs().GetBool(kNewSkinHintKey);
}

void SkinsHintsPrefs::SaveNewSkinActive(bool active) {
    Prefs().SetBool(kNewSkinHintKey, active);
}

bool SkinsHintsPrefs::LoadLvlUpSkinActive() {
    // Active until something else is stored.
    return Prefs().GetBool(kLevelUpHintKey, true);
}

void SkinsHintsPrefs::SaveLvlUpSkinActive(bool active) {
    Prefs().SetBool(kLevelUpHintKey, active);
}

}  // namespace nebrix
