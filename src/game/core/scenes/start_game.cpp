/*
 * Turns each wish to go somewhere, from code or from a named operation, into a SceneTransition
 * whose `prepare` sets up the global state and returns a build index. LoadSceneProcess serves
 * menus, LoadLevel new matches and ResetInPlace the next match on the same scene; a few entry
 * points fill in the transition themselves. Start may drop a request, so what stands in `prepare`
 * happens only with a transition that runs, while what an entry point does around the call happens
 * regardless.
 */
#include "game/core/scenes/start_game.h"

#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/scene_transition.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/game_energy.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/shop/refunds.h"
#include "game/ui/top_bar/top_bar_view.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Kind = SceneTransition::Kind;

refactored::MapData& SelectedMap() {
    return MapsDataBase::GetMap(MapNavigationPrefs::LoadSelectedPlayerMap());
}

/// A preparation that has nothing to do.
std::function<int()> Just(BuildScenes scene) {
    return [scene] { return BuildIndex(scene); };
}

void OpenTopBar() {
    using enum TopBarState;
    if (App::topBar) App::topBar->SetStaticState(SoftMoney | HardMoney | Energy, true);
}

int PrepareMap() {
    OpenTopBar();
    return BuildIndex(BuildScenes::Map);
}

// Leaves the kind at Menu, which also brings the time scale back to 1 on arrival.
void LoadSceneProcess(std::function<int()> prepare) {
    SceneTransition::Start({.isCanShowConsent = true, .waitsForConsent = true, .prepare = std::move(prepare)});
}

// The boosts are reset and the level is selected inside the preparation, so a dropped request
// leaves the running match's state alone. The consent form is barred from here on.
void LoadLevel(std::function<int()> selectLevel) {
    const auto prepare = [selectLevel = std::move(selectLevel)] {
        GameADS::LoadInterstitial();
        BoostersController::ResetActiveSkinBoosts();
        return selectLevel();
    };
    SceneTransition::Start({.kind = Kind::Level, .isCanShowConsent = false, .prepare = prepare});
}

void LoadSpecialLevel(GameController& location, void (GameController::*apply)(GameModeTypes), GameModeTypes mode,
                      int scene) {
    // The location is captured by reference and used only once the screen is covered, so it has to
    // live until then.
    LoadLevel([&location, apply, mode, scene] {
        LevelSelection::SelectLocation(location);
        (location.*apply)(mode);
        return scene;
    });
}

// Unlike LoadLevel, it requests no interstitial and leaves the active skin boosts in place. The
// index that `selectLevel` returns is noted and announced, but no scene is loaded for it.
void ResetInPlace(std::function<int()> selectLevel) {
    SceneTransition::Start(
        {.kind = Kind::SameLevelScene, .isCanShowConsent = false, .prepare = std::move(selectLevel)});
}

int SelectStoryLevel() {
    // The flag works once. With level 4 selected on the map and level 2 played last, a call with
    // the flag set takes 4, stores it as the last played and clears the flag; the next call takes
    // the last played level, which is then 4 unless another has been stored since.
    if (MapNavigationPrefs::LoadIsLastPlay()) {
        LevelSelection::SelectChosenLevel();
        MapNavigationPrefs::SaveIsLastPlay(false);
    } else {
        LevelSelection::SelectLastPlayedLevel();
    }
    // Goes by the current map and not by the stored index, which the selection may have replaced
    // with 0.
    return MapsDataBase::GetMap(MapsDataBase::currentMap).sceneId;
}

int SelectFirstLevel() {
    if (const TutorialController* tutorial = LevelSelection::TutorialOnItsLocation()) {
        LevelSelection::SelectTutorialLevel(*tutorial);
    }
    // The tutorial's selection sets the location and the mode but not these indexes, so they are
    // set on both paths.
    MapsDataBase::currentMap = 0;
    MapsDataBase::currentLevel = MapNavigationPrefs::LoadLastPlayerLevel();
    return StartGame::GetFirstSceneId();
}

void LaunchOnAutopilotForReward(std::function<void()> launch) {
    // The flag is set in the callback and ahead of the launch: autopilot stays as it was if the
    // callback never comes, and is on by the time the match is prepared.
    GameADS::TryShowReward([launch = std::move(launch)] {
        App::isAutoPlayGame = true;
        launch();
    });
}

}  // namespace

ENGINE_COMPONENT(StartGame);

// Registers one static function under several names, so that LoadMap and LoadMapFromDzen, for
// example, do the same. The function is a template argument, which gives each its own instance of
// Call to register.
template <void (*Operation)()>
void StartGame::Offer(engine::Fields& fields, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) fields.Operation(name, this, &StartGame::Call<Operation>);
}

void StartGame::Describe(engine::Fields& fields) {
    Offer<ReloadStart>(fields, {"ReloadStart", "UnloadComics"});
    Offer<LoadMap>(fields, {"LoadMap", "LoadMapWithLocation", "LoadMapFromDzen", "LoadMapFromRoulette", "ReloadMap",
                            "ReloadMapAndLocationAfterChangeOrientation"});
    Offer<LoadDzenMenu>(fields, {"LoadDzenMenu"});
    Offer<LoadRoulette>(fields, {"LoadRoulette", "LoadRouletteFromDzen", "ReloadRoulette"});
    Offer<LoadComics>(fields, {"LoadComics"});
    Offer<UnloadLocation>(fields, {"UnloadLocation"});
    Offer<NextLocation>(fields, {"NextLocation"});
    Offer<UnloadEventMode>(fields, {"UnloadEventMode"});
    Offer<UnloadComicsAndActivateLocation>(fields, {"UnloadComicsAndActivateLocation"});
    Offer<LoadFirstScene>(fields, {"LoadFirstScene"});
    Offer<PlayMatch>(fields, {"PlayMatch"});
    Offer<PlayMatchWithAuto>(fields, {"PlayMatchWithAuto"});
    Offer<NextMatch>(fields, {"NextMatch"});
    Offer<NextMatchWithAuto>(fields, {"NextMatchWithAuto"});
    Offer<PlayDzen>(fields, {"PlayDzen"});
    Offer<PlayDzenWithAuto>(fields, {"PlayDzenWithAuto"});
}

// Built on first use, so a listener can connect at any point of the start-up.
engine::Signal<int>& StartGame::onSceneLoaded() {
    static engine::Signal<int> signal;
    return signal;
}

bool StartGame::IsLoading() {
    return SceneTransition::IsUnderWay();
}

// Lets the consent form open but does not wait for its outcome, as ReloadStart does.
void StartGame::LoadStart(engine::Routine routine) {
    SceneTransition::Start(
        {.isCanShowConsent = true, .routine = std::move(routine), .prepare = Just(BuildScenes::Start)});
}

void StartGame::ReloadStart() {
    LoadSceneProcess(Just(BuildScenes::Start));
}

void StartGame::LoadMap() {
    LoadSceneProcess(PrepareMap);
}

// Writes the location and the selected map inside the preparation, so that a dropped request
// leaves both as they were. The consent setting stays untouched.
void StartGame::ChangeActiveMap(int newMapId) {
    const auto prepare = [newMapId] {
        App::currentLocation =
            LevelSelection::TutorialOnItsLocation() ? Locations::Tutorial : MapsDataBase::GetMap(newMapId).locationType;
        // Stored by name, so a new order of the enumerators does not disturb saved data, but a new
        // name for one does.
        platform::Prefs().SetString(PlayerPrefsController::CurrentLocation, engine::EnumName(App::currentLocation));
        MapNavigationPrefs::SaveSelectedPlayerMap(newMapId);
        return PrepareMap();
    };
    SceneTransition::Start({.prepare = prepare});
}

void StartGame::LoadDzenMenu() {
    LoadSceneProcess(Just(BuildScenes::Dzen));
}

void StartGame::LoadRoulette() {
    LoadSceneProcess(Just(BuildScenes::Roulette));
}

void StartGame::LoadComics() {
    LoadSceneProcess(Just(BuildScenes::Comics));
}

void StartGame::UnloadLocation() {
    Refunds::TakeWaiting();
    if (LevelSelection::TutorialOnItsLocation()) {
        App::currentLocation = Locations::Tutorial;
    } else {
        // Set right away and not in a preparation, so the rest of this call already works with the
        // new location.
        App::currentLocation = SelectedMap().locationType;
        MapsDataBase::ResetUncompletedTasksProgress();
    }
    Extentions::StartFirstAds();
    LoadMap();
    // Cleared last, so that StartFirstAds still runs with the flag as the match left it.
    UserStatsPrefs::SetIsFirstGame(false);
}

void StartGame::NextLocation() {
    Refunds::TakeWaiting();
    Extentions::StartFirstAds();
    MapsDataBase::ResetUncompletedTasksProgress();
    LoadMap();
    // Still in time for the map scene, although it follows LoadMap: the transition lets at least
    // one frame pass before it loads anything, and PrepareMap reads neither index.
    MapsDataBase::currentMap = MapNavigationPrefs::LoadSelectedPlayerMap();
    MapsDataBase::currentLevel = MapNavigationPrefs::LoadSelectedPlayerLevel();
}

// Puts the selected map's location back in place of the event's. Unlike UnloadLocation, it keeps
// the progress of uncompleted tasks.
void StartGame::UnloadEventMode() {
    Refunds::TakeWaiting();
    App::currentLocation = SelectedMap().locationType;
    LoadMap();
}

// Does not change whether the consent form may open, but waits for a consent in progress.
// `onComplete` is called when the loading screen has gone, not when the scene arrives.
void StartGame::LoadFirstComics(engine::Routine routine, std::function<void()> onComplete) {
    SceneTransition::Start({.waitsForConsent = true,
                            .routine = std::move(routine),
                            .prepare = Just(BuildScenes::Comics),
                            .onUncovered = std::move(onComplete)});
}

void StartGame::LoadFirstGameAndStart(engine::Routine routine) {
    // Takes effect at once, whereas the interstitial is requested under cover, after `routine` has
    // ended.
    BoostersController::ResetActiveSkinBoosts();
    const auto prepare = [] {
        GameADS::LoadInterstitial();
        return SelectFirstLevel();
    };
    SceneTransition::Start({.kind = Kind::Level,
                            .isCanShowConsent = false,
                            .waitsForConsent = true,
                            .routine = std::move(routine),
                            .prepare = prepare});
}

// Goes without an advice, so the loading screen shows its default text.
void StartGame::UnloadComicsAndActivateLocation() {
    BoostersController::ResetActiveSkinBoosts();
    SceneTransition::Start(
        {.kind = Kind::Level, .isNeedAdvice = false, .isCanShowConsent = false, .prepare = SelectFirstLevel});
}

void StartGame::LoadFirstScene() {
    const TutorialController* tutorial = LevelSelection::TutorialOnItsLocation();
    if (tutorial && !tutorial->IsLevelCompleted(0)) {
        LoadFirstGameAndStart();
    } else {
        LoadMap();
    }
}

// An active tutorial is enough here, whichever location is selected; TutorialOnItsLocation asks
// for both.
int StartGame::GetFirstSceneId() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->isTutorialActive() ? tutorial->GetFirstSceneID() : MapsDataBase::GetMap(0).sceneId;
}

void StartGame::PlayMatch() {
    if (GameEnergy::IsHaveEnoughtEnergy()) LoadLevel(SelectStoryLevel);
}

// The rewarded ad takes the place of PlayMatch's energy check. While the tutorial is on its
// location, the call does nothing.
void StartGame::PlayMatchWithAuto() {
    if (!LevelSelection::TutorialOnItsLocation()) LaunchOnAutopilotForReward([] { LoadLevel(SelectStoryLevel); });
}

// Returns true when it has already started the way back to the map, and the caller must then start
// nothing else. The tutorial's location is exempt.
bool StartGame::LeaveLocationTakenBack() {
    if (LevelSelection::TutorialOnItsLocation()) return false;
    // Noted before the refunds are taken, so that the check concerns the map just played even if
    // the current one changes meanwhile.
    const int played = MapsDataBase::currentMap;
    Refunds::TakeWaiting();
    if (MapsDataBase::GetMap(played).isOpen.value()) return false;
    UnloadLocation();
    return true;
}

// The order of the checks counts: the tutorial needs neither energy nor an open map, and a map
// that has been taken back is left even when the energy would not do for another match.
void StartGame::NextMatch() {
    if (LevelSelection::TutorialOnItsLocation()) return NextTutorialMatch();
    if (LeaveLocationTakenBack()) return;
    if (GameEnergy::IsHaveEnoughtEnergy()) ResetInPlace(SelectStoryLevel);
}

void StartGame::NextMatchWithAuto() {
    if (LeaveLocationTakenBack()) return;
    LaunchOnAutopilotForReward([] {
        // Asked only when the reward comes, because the tutorial's state may have changed since
        // the button was pressed.
        if (LevelSelection::TutorialOnItsLocation()) {
            NextTutorialMatch();
        } else {
            ResetInPlace(SelectStoryLevel);
        }
    });
}

void StartGame::NextTutorialMatch() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial) return;
    // Holds a bare pointer, so the controller must outlive a possible wait for the turn. The mode
    // and the scene are both read when the preparation runs, and so belong to the same tutorial
    // level.
    ResetInPlace([tutorial] {
        LevelSelection::SelectTutorialLevel(*tutorial);
        return tutorial->GetSceneId();
    });
}

// Switches the autopilot on without an ad, unlike NextMatchWithAuto.
void StartGame::NextTutorialMatchWithAuto() {
    App::isAutoPlayGame = true;
    NextTutorialMatch();
}

// Asks for no energy. The event is sent and the flag set in the preparation, so a dropped request
// is not counted as a game.
void StartGame::PlayDzen() {
    LoadLevel([] {
        BaseAnalyticsController::SendCustom("energy_playZenNoEnergy", {{"Value", 1}});
        App::isDzen = true;
        MapsDataBase::currentMap = MapNavigationPrefs::LoadSelectedPlayerMap();
        return SelectedMap().sceneId;
    });
}

void StartGame::PlayDzenWithAuto() {
    LaunchOnAutopilotForReward(PlayDzen);
}

// This and the next two differ only in the GameController method that applies the mode. The caller
// keeps `location` alive until the transition has prepared.
void StartGame::StartTutorialMode(GameController& location, GameModeTypes mode, int scene) {
    LoadSpecialLevel(location, &GameController::ApplyTutorialMode, mode, scene);
}

void StartGame::StartEventMode(GameController& location, GameModeTypes mode, int scene) {
    LoadSpecialLevel(location, &GameController::ApplyEventMode, mode, scene);
}

void StartGame::StartVIPMode(GameController& location, GameModeTypes mode, int scene) {
    LoadSpecialLevel(location, &GameController::ApplyVIPMode, mode, scene);
}

}  // namespace nebrix
