// What --profile makes of an empty save folder, through the game's own services.

#include "drive/command.h"
#include "drive/session.h"
#include "engine/host/application.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/boot/boot_steps.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/economy/currencies/money.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/settings/settings_prefs.h"
#include "game/ui/tutorial/tutorial_prefs.h"
#include "platform/preferences.h"

namespace drive {
namespace {

using namespace nebrix;

constexpr int kPlentyOfCoins = 500'000;
constexpr int kPlentyOfGems = 5'000;

void PassFirstRun() {
    platform::Prefs().SetBool(PlayerPrefsController::MeetAccepted, true);
    platform::Prefs().SetBool(PlayerPrefsController::IsShowComix, true);
    // A square window counts as portrait: 1080 by 1920 and 1000 by 1000 both save true, 1920 by
    // 1080 saves false.
    SettingsPrefs::SaveIsPortraitOrientation(options().size.x <= options().size.y);
    SettingsPrefs::SaveIsOrientationDone(true);
    UserStatsPrefs::SaveIsFirstLoad();
    UserStatsPrefs::SetIsFirstGame(false);
    TutorialPrefs::SaveTutorialEnabled(false);
    boot::SkipLegacyConversions();
    boot::GiveStartingBoosters();
}

void OpenEveryLevel() {
    // Loading is a routine that runs alongside frames, so frames are run without drawing until it
    // ends. The loops below need the maps it loads.
    const engine::RoutineHandle load = engine::Runner::Start(MapsDataBase::LoadDataAsync());
    while (load.IsRunning()) engine::Application::RunFrame(0, engine::Drawing::Off);

    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        MapsDataBase::OpenMap(mapId);
        LocationsWarningsPrefs::SaveNewLocationWarning(mapId, false);
        refactored::MapData& map = MapsDataBase::GetMap(mapId);
        for (int levelId = 0; levelId < map.levelsCount(); ++levelId) map.GetLevel(levelId).isOpen.SetValue(true);
        // Saved once per map, after the inner loop has opened its levels, so that one write covers
        // them.
        MapsDataLoader::SaveChangedMap(mapId, {.levels = true});
    }
}

void OwnEverything() {
    OpenEveryLevel();
    BoostersController::LoadBoostersData(true);

    SkinsDataBase& skins = SkinsDataBase::LoadFromResources();
    // Taken by reference, so that the change lands in the skins that SaveData then writes.
    for (BaseSkin& skin : skins.data) skin.skinType = SkinType::Opened;
    skins.SaveData();

    Money::softMoney().SetAmount(kPlentyOfCoins);
    Money::hardMoney().SetAmount(kPlentyOfGems);
}

const Hook kProfile(Hook::ProcessStart, [](Json&) {
    // The profile shapes only a save folder that began empty. A restart within a run clears
    // `saveWasEmpty`, so progress made since is not overwritten.
    if (!options().saveWasEmpty || options().profile == "fresh") return;
    PassFirstRun();
    // "complete" builds on the passed first run. A name other than "fresh" and "complete" gets the
    // first run alone.
    if (options().profile == "complete") OwnEverything();
});

}  // namespace
}  // namespace drive
