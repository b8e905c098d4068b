/*
 * Ties the general settings to their data asset and to the player's preferences. Describe names
 * each field for the engine, and the AfterLoad checks throw on combinations that no single field
 * can reveal. The four time bonuses have two sources: the boot stores remote values through the
 * setters, and the getters fall back to the fields of the asset when nothing is stored. Code that
 * reads those fields directly therefore misses the remote values.
 */
#include "game/core/containers/additional_settings_container.h"

#include <numeric>

#include "engine/data/asset.h"
#include "game/boosters/booster_type.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

// A count of 3 gives 0, 1, 2 and a count of 0 an empty list. It serves both as the yardstick for a
// valid skin order and as the source of the default order text.
std::vector<OrderElement> IdentityOrder(size_t count) {
    std::vector<OrderElement> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

ENGINE_RECORD(AdditionalSettingsContainer);

// Each switch may be left out of the data and is then off, as the defaults in the struct are all
// false.
void DebugSettings::Describe(engine::Fields& fields) {
    fields.Optional("isTestToolsEnabled", isTestToolsEnabled);
    fields.Optional("isFpsCounterEnabled", isFpsCounterEnabled);
    fields.Optional("isDebugLogManagerEnabled", isDebugLogManagerEnabled);
    fields.Optional("isInfiniteSpins", isInfiniteSpins);
}

void GiftSettings::Describe(engine::Fields& fields) {
    // The waiting times start at 1 minute, while the two counts may be 0, which leaves the shop
    // without gifts or without free ones.
    fields.Optional("iapGiftTime", iapGiftTime).Range(1);
    fields.Optional("iapGiftCount", iapGiftCount).Range(0);
    fields.Optional("iapGiftFreeCount", iapGiftFreeCount).Range(0);
    fields.Optional("mapGiftTime", mapGiftTime).Range(1);
    fields.Optional("rouletteTime", rouletteTime).Range(1);
}

// Compares two fields with each other, which their separate ranges cannot do. The defaults, 1 free
// of 3, pass, and so does 3 of 3, where no gift needs an advertisement; 4 of 3 throws.
void GiftSettings::AfterLoad() const {
    if (iapGiftFreeCount > iapGiftCount) throw std::invalid_argument("iapGiftFreeCount exceeds iapGiftCount");
}

// The caller gets a reference and does not own the record. The object can be changed through it,
// so a change is seen by whoever else holds the same reference.
AdditionalSettingsContainer& AdditionalSettingsContainer::LoadFromResources() {
    return engine::LoadAsset<AdditionalSettingsContainer>("AdditionalSettingsContainer");
}

// Required marks the fields that have no sensible default: the three colours and the bots' names.
// The others keep the value from their declaration when the data leaves them out. The strings are
// the names that the data uses, so renaming one cuts the field off from existing data even though
// the code still compiles.
void AdditionalSettingsContainer::Describe(engine::Fields& fields) {
    fields.Required("additionalBoosterColorAbility", additionalBoosterColorAbility);
    fields.Required("onFirstPlacePlayerColor", onFirstPlacePlayerColor);
    fields.Required("onOtherPlacesPlayerColor", onOtherPlacesPlayerColor);
    fields.Optional("debug", debug);
    fields.Optional("gift", gift);

    fields.Optional("timeLastToPlaySoundTicks", timeLastToPlaySoundTicks);
    fields.Optional("waitStopEatPlayerMin", waitStopEatPlayerMin);
    fields.Optional("waitStopEatPlayerMax", waitStopEatPlayerMax);
    fields.Optional("additionalZintJumpPower", additionalZintJumpPower);
    fields.Optional("globalSpeedLimit", globalSpeedLimit);
    fields.Optional("enemiesRotationSpeed", enemiesRotationSpeed);
    fields.Optional("defaultName", defaultName);
    fields.Required("enemiesName", enemiesName);

    fields.Optional("isLocalSkinsOrder", isLocalSkinsOrder);
    // May be left out although it has no default: an empty order passes the check in AfterLoad.
    fields.Optional("skinsViewOrder", skinsViewOrder);

    fields.Optional("additionalTimeBonus", additionalTimeBonus);
    fields.Optional("magnetoTimeBonus", magnetoTimeBonus);
    fields.Optional("speedTimeBonus", speedTimeBonus);
    fields.Optional("autoplayTimeBonus", autoplayTimeBonus);
    // Left out, it stays empty, which means no limit for any kind of super booster.
    fields.Optional("maxUseSuperBoosterAmount", maxUseSuperBoosterAmount);
    fields.Optional("superBoostersDeleteTimer", superBoostersDeleteTimer);
    fields.Optional("superBoostersFirstShowPercent", superBoostersFirstShowPercent);
    fields.Optional("superBoostersShowDeley", superBoostersShowDeley);

    fields.Optional("applicationId", applicationId);
    fields.Optional("rateUsText", rateUsText);
    fields.Optional("rateUsScoreToShow", rateUsScoreToShow);
    fields.Optional("starterIapMinutesToReward", starterIapMinutesToReward);
    fields.Optional("starterIapMinutesOfReward", starterIapMinutesOfReward);
    fields.Optional("starterIapDaysToNextReward", starterIapDaysToNextReward);
    fields.Optional("secondsBetweenADS", secondsBetweenADS);
    fields.Optional("firstShowVIPLocationID", firstShowVIPLocationID);
    fields.Optional("firstShowVIPLevelID", firstShowVIPLevelID);
    fields.Optional("secondShowVIPLocationID", secondShowVIPLocationID);
    fields.Optional("secondShowVIPLevelID", secondShowVIPLevelID);

    fields.Optional("vibroRouletteSpinning", vibroRouletteSpinning);
    fields.Optional("vibroSmallReward", vibroSmallReward);
    fields.Optional("vibroBigReward", vibroBigReward);
    fields.Optional("vibroSettingsVibroEnable", vibroSettingsVibroEnable);
    fields.Optional("vibroEatEnemy", vibroEatEnemy);
    fields.Optional("vibroSkinLevelUp", vibroSkinLevelUp);
    fields.Optional("vibroStartLevel", vibroStartLevel);
    fields.Optional("vibroAdditionalBooster", vibroAdditionalBooster);
    fields.Optional("vibroHoleLevelUp", vibroHoleLevelUp);
    fields.Optional("vibroWinLevel", vibroWinLevel);
}

void AdditionalSettingsContainer::AfterLoad() {
    // The list is compared with the indices that its own length calls for. 2, 0, 1 passes; 0, 0, 2
    // fails for its duplicate and 1, 2, 3 for the missing 0. The size of the skin catalogue is not
    // consulted, so a list that is too short but complete in itself gets through.
    if (!std::ranges::is_permutation(skinsViewOrder, IdentityOrder(skinsViewOrder.size()))) {
        throw std::invalid_argument("skinsViewOrder must list every index from 0 exactly once");
    }
}

// The stored value wins, and the field answers only while the key is absent: 30 seconds, unless
// the data sets another default. The key and the field share a name, so the class prefix is what
// tells them apart.
int AdditionalSettingsContainer::AdditionalTimeBonus() const {
    return platform::Prefs().GetInt(PlayerPrefsController::additionalTimeBonus, additionalTimeBonus);
}

// Can be const because only the preferences change. The field keeps its default, and the stored
// value outlasts the run of the program.
void AdditionalSettingsContainer::SetAdditionalTimeBonus(int seconds) const {
    platform::Prefs().SetInt(PlayerPrefsController::additionalTimeBonus, seconds);
}

// Falls back to 60 seconds when neither the preferences nor the data give a value.
int AdditionalSettingsContainer::MagnetoTimeBonus() const {
    return platform::Prefs().GetInt(PlayerPrefsController::magnetoTimeBonus, magnetoTimeBonus);
}

void AdditionalSettingsContainer::SetMagnetoTimeBonus(int seconds) const {
    platform::Prefs().SetInt(PlayerPrefsController::magnetoTimeBonus, seconds);
}

// Read from the preferences on each call, so a value stored during the boot counts at once,
// without reloading the record.
int AdditionalSettingsContainer::SpeedTimeBonus() const {
    return platform::Prefs().GetInt(PlayerPrefsController::speedTimeBonus, speedTimeBonus);
}

void AdditionalSettingsContainer::SetSpeedTimeBonus(int seconds) const {
    platform::Prefs().SetInt(PlayerPrefsController::speedTimeBonus, seconds);
}

int AdditionalSettingsContainer::AutoplayTimeBonus() const {
    return platform::Prefs().GetInt(PlayerPrefsController::autoplayTimeBonus, autoplayTimeBonus);
}

// Stores the number as given, with no check of its range, so a zero or negative remote value
// reaches the getter unchanged.
void AdditionalSettingsContainer::SetAutoplayTimeBonus(int seconds) const {
    platform::Prefs().SetInt(PlayerPrefsController::autoplayTimeBonus, seconds);
}

// Only the length of skinsViewOrder matters: an order of 2, 0, 1 still gives "0_1_2". The
// separator stands only between indices, so one skin gives "0", and an empty order gives an empty
// text.
std::string AdditionalSettingsContainer::GetDefaultSkinViewOrderRemote() const {
    return fmt::format("{}", fmt::join(IdentityOrder(skinsViewOrder.size()), "_"));
}

}  // namespace nebrix
