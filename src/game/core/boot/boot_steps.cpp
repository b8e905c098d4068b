/*
 * Supplies the separate steps that the second services of MainSettings run, each reading or
 * changing state that the others share: the preferences, the statics of ApplicationController, and
 * the current map and level of MapsDataBase. FullDataUpdate has to come first, because it sets the
 * current location that it then loads data for and that IsBrandNewPlayer later looks up.
 * LoadSkinsAndLocationData counts maps and levels, so it belongs after the map data is loaded. The
 * steps for new and returning players come last, once IsFirstGame and IsBrandNewPlayer have been
 * asked.
 */
#include "game/core/boot/boot_steps.h"

#include "game/boosters/boosters_controller.h"
#include "game/core/boot/first_run_defaults.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/application_controller.h"
#include "game/progression/design/locations_data_container.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/notifications/android_local_notification.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/settings/settings_prefs.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "platform/preferences.h"

namespace nebrix::boot {
namespace {

using platform::Prefs;
using App = ApplicationController;
using Keys = PlayerPrefsController;
using Remote = RemoteKeysContainer;

// Overwrites the four stored bonuses on every boot, so a changed remote value takes effect at the
// next start, unlike the values that SetFirstPrefs stores only once. The container can be const
// because its setters write to the preferences and not to its fields.
void SetSettingsContainer() {
    const AdditionalSettingsContainer& settings = App::settingsContainer();
    settings.SetAdditionalTimeBonus(RSController::RSGetRemoteInt(Remote::additionalTimeBonus));
    settings.SetMagnetoTimeBonus(RSController::RSGetRemoteInt(Remote::magnetoTimeBonus));
    settings.SetSpeedTimeBonus(RSController::RSGetRemoteInt(Remote::speedTimeBonus));
    settings.SetAutoplayTimeBonus(RSController::RSGetRemoteInt(Remote::autoplayTimeBonus));
}

/// A stored place that names no level, as after an update with fewer locations, falls back to the first.
void RepairPlace(int (*loadMap)(int), void (*saveMap)(int), int (*loadLevel)(int), void (*saveLevel)(int)) {
    // Rejects negative indices as well as those past the end; with a count of 0 no index passes.
    const auto isBelow = [](int index, int count) { return index >= 0 && index < count; };
    const bool isMap = isBelow(loadMap(0), MapsDataBase::mapsCount());
    if (!isMap) saveMap(0);
    // The level is checked only against a map that was valid as stored; a replaced map always
    // resets its level. With 5 maps, map 7 and level 3 become 0 and 0. Map 2 with level 12 of 10
    // stays on map 2 and goes to level 0. The short circuit also keeps GetMap from being called
    // with an index that failed the check.
    if (!isMap || !isBelow(loadLevel(0), MapsDataBase::GetMap(loadMap(0)).levelsCount())) saveLevel(0);
}

// The selected place and the last played one are stored apart, so each is repaired on its own; a
// bad value in one leaves the other untouched.
void RepairNavigation() {
    using Nav = MapNavigationPrefs;
    RepairPlace(Nav::LoadSelectedPlayerMap, Nav::SaveSelectedPlayerMap, Nav::LoadSelectedPlayerLevel,
                Nav::SaveSelectedPlayerLevel);
    RepairPlace(Nav::LoadLastPlayerMap, Nav::SaveLastPlayerMap, Nav::LoadLastPlayerLevel, Nav::SaveLastPlayerLevel);
}

// The cases are in order of priority: a tutorial that is active on its location wins over a
// pending last-played level, and that wins over the level the player chose.
void SelectLevel() {
    const TutorialController* tutorial = LevelSelection::TutorialOnItsLocation();
    if (tutorial && tutorial->IsActiveAndEnabled()) {
        LevelSelection::SelectTutorialLevel(*tutorial);
        // Only this branch sets the current place here, from the stored selection, so the two
        // reads have to follow the call that selects the tutorial level.
        MapsDataBase::currentMap = MapNavigationPrefs::LoadSelectedPlayerMap();
        MapsDataBase::currentLevel = MapNavigationPrefs::LoadSelectedPlayerLevel();
    } else if (MapNavigationPrefs::LoadIsLastPlay()) {
        // The flag says that the selected level has yet to be started, so it is not the current one.
        LevelSelection::SelectLastPlayedLevel();
    } else {
        LevelSelection::SelectChosenLevel();
    }
}

}  // namespace

// SetFirstPrefs has to run before the design data is chosen, since it is what sets
// App::currentLocation. An active tutorial replaces the story data of that location with its own
// controller.
void FullDataUpdate(const std::string& defaultSkin) {
    SetFirstPrefs(defaultSkin);
    SetSettingsContainer();

    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (tutorial && tutorial->isTutorialActive()) {
        App::gameController = GameController::LoadTutorialControllerFromResources();
    } else {
        App::gameController = LocationsDataContainersContainer::instance().story.GetLocationData(App::currentLocation);
    }
}

// The integer division drops the remainder after rounding: 0.3 of 47 is 14.1, rounds to 14 and
// gives 10. A rounded value from 0 to 4 gives 0.
int GoalResetTasks(float koef, int maxTaskCount) {
    constexpr int kStep = 5;
    return engine::RoundToInt(koef * static_cast<float>(maxTaskCount)) / kStep * kStep;
}

// The unlock question is asked before the second call, which runs on every boot, upgrade or not.
// Swapping the two could change the answer that LoadBoostersData gets.
void LoadBoosters(bool isUpgrade) {
    BoostersController::LoadBoostersData(isUpgrade && !BoostersController::IsAddedStarsUnlockUserUpgraded());
    BoostersController::OnAddedStarsUnlockUserUpgraded();
}

// A saved age is kept; otherwise the rating is set from the child flag, 10 or 25, before the ads
// are initialised. The child flag itself is read again on each call and handed to Init even when
// an age was already saved.
void StartAds(const GameADS::Config& units) {
    constexpr uint8_t kChildAge = 10;
    constexpr uint8_t kAdultAge = 25;
    const bool isChild = Prefs().GetBool(Keys::ForChildDirectedTreatment);
    if (!GameADS::HasSavedAge()) GameADS::SetADSRating(isChild ? kChildAge : kAdultAge);
    GameADS::Init(units, RSController::RSGetRemoteInt(Remote::delayBetweenADS), isChild);
}

void LoadSkinsAndLocationData() {
    App::skinsData().LoadData();
    // Comes before SelectLevel, which reads the stored place back and would otherwise take over a
    // map or level that does not exist.
    RepairNavigation();
    SelectLevel();
    LocationsAchievements::CheckOpenedCount();
    App::skinsData().CheckSkinsUnlockAchievements();
}

// Exactly one of the two calls is made on each boot, so an installation that has nothing to
// convert still reaches OnLegacySkinsUpgraded.
void ConvertLegacySkins(bool isUpgrade) {
    if (isUpgrade) {
        App::skinsData().UpgradeSkinsFromLegacy();
    } else {
        App::skinsData().OnLegacySkinsUpgraded();
    }
}

void ResetNotifications() {
    using Channel = AndroidLocalNotification::NotificationChannels;
    // Android 8 and later show a notification only through an existing channel; creating one again
    // under the same id is harmless, so this can run on every boot.
    AndroidLocalNotification::CreateNotificationsChanel(Channel::NEBBRIX_MAIN_NOTIFICATIONS, "nebrix_game", "Warning!");
    AndroidLocalNotification::RemoveAllNotifications();
}

bool IsFirstGame() {
    return UserStatsPrefs::IsFirstGame() || UserStatsPrefs::LoadIsFirstLoad() || !SettingsPrefs::HasIsOrientationDone();
}

void SkipLegacyConversions() {
    BoostersController::OnLegacyUserUpgraded();
    BoostersController::OnConvertedKillerToEnemyRadar();
}

// Depends on App::currentLocation, so SetFirstPrefs must have run. Ask it before
// GiveStartingBoosters, which chooses a booster and can thereby change the answer.
bool IsBrandNewPlayer() {
    return BoostersController::chosenBoostersList().empty() &&
           !Prefs().HasKey("LastMode/" + engine::EnumName(App::currentLocation));
}

// Each booster type gets the same remote count, and Magneto is chosen in advance. The spin mark is
// only ever set here: when the remote flag is false, the stored value stays as it is.
void GiveStartingBoosters() {
    const int count = RSController::RSGetRemoteInt(Remote::defaultBoostersCount);
    for (const BoosterType type : BoostersController::boostersTypes()) BoostersController::AddBooster(type, count);
    BoostersController::ChooseBooster(BoosterType::Magneto);
    if (RSController::RSGetRemoteBool(Remote::isFirstReward)) Prefs().SetBool(Keys::IsFirstSpined, true);
}

// Runs on every boot of a player who is past the first game and writes the same values each time,
// so repeating it changes nothing. The stage names are the preference keys themselves.
void SkipTutorial() {
    constexpr int kStageDone = 100;
    for (const char* stage : {"AFTERGAME", "MAIN_MENU", "RULETTE", "MAIN_MENU_TWO"}) Prefs().SetInt(stage, kStageDone);
    Prefs().SetBool(Keys::IsFirstSpined, true);
    Prefs().SetBool(Keys::IsSkippedAds, true);
}

}  // namespace nebrix::boot
