/*
 * Runs the boot scene from the first frame to the load of the next scene. OnStart begins the first
 * services and keeps their handle, which both later routines await, so remote values are not read
 * too early. From there control goes straight to the second services, or through the consent
 * window and the orientation form to ContinueLoading, which hands the second services to a scene
 * load as a routine. Either way SecondServicesInitialization ends in LoadNextScene, which settles
 * the player's state and starts a load only if none is under way.
 */
#include "game/core/boot/main_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/host/application.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/boot/boot_steps.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/scene_transition.h"
#include "game/core/scenes/start_game.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/core/windows/ui_overlay_canvas.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/daily_tasks/daily_tasks.h"
#include "game/economy/roulette/roulette_controller.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/progression/reset/progress_reset.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/online/gpgs_controller.h"
#include "game/ui/first_launch/meet_window.h"
#include "game/ui/settings/settings_prefs.h"
#include "platform/preferences.h"
#include "platform/review.h"

namespace nebrix {
namespace {

using engine::EndOfFrame;
using engine::RealSeconds;
using engine::Routine;
using platform::Prefs;
using App = ApplicationController;
using Keys = PlayerPrefsController;

// Seconds. The first services wait for it once, or three times in all, 1.5 seconds, when an
// orientation has to be applied.
constexpr float kDelayBetweenInitializations = 0.5f;
constexpr int kFramesPerSecond = 60;

bool HasEnteredFirstRun() {
    return Prefs().GetInt(Keys::IsShowComix) != 0;
}

}  // namespace

ENGINE_COMPONENT(MainSettings);

// The four ad ids are read straight into _adUnits, which is handed over whole when the ads start.
// The skin alone may be left out, as it has a default.
void MainSettings::Describe(engine::Fields& fields) {
    fields.Required("persistent", _persistent);
    fields.Required("backMusic", _backMusic);
    fields.Required("loadingIco", _loadingIco);
    fields.Required("meetWindow", _meetWindow);
    fields.Required("orientationForm", _orientationForm);
    fields.Required("topBar", _topBar);
    fields.Optional("defaultSkin", _defaultSkin);
    fields.Required("interstitialKidsId", _adUnits.interstitialKidsId);
    fields.Required("interstitialGeneralId", _adUnits.interstitialGeneralId);
    fields.Required("rewardsKidsId", _adUnits.rewardsKidsId);
    fields.Required("rewardsGeneralId", _adUnits.rewardsGeneralId);
}

// Returns at once; the waiting and the load go on in the routine.
void MainSettings::ContinueLoading() {
    StartRoutine(LoadingAfterOrientationChange());
}

void MainSettings::OnCreate() {
    engine::Time::SetScale(1);
    engine::Application::SetTargetFrameRate(kFramesPerSecond);
    // Only makes the menu music reachable for other code; it starts to play in the second
    // services, after the audio system is initialised.
    App::backMusic = _backMusic;
}

void MainSettings::OnStart() {
    _persistent->KeepAcrossScenes();
    // The handle has to be stored before either branch below, as the second services await it. The
    // first services run during the consent window too, so the time the player spends there is not
    // lost.
    _firstServices = StartRoutine(FirstServicesInitialization());
    // Both answers are needed. A player who accepted but left before choosing an orientation comes
    // back to the window, which is told that consent was already given.
    if (Prefs().GetBool(Keys::MeetAccepted) && SettingsPrefs::HasIsOrientationDone()) {
        StartRoutine(SecondServicesInitialization());
    } else {
        ShowMeetWindow();
    }
}

void MainSettings::ShowMeetWindow() {
    // The callback captures this, so the component must live until the window has called it.
    _meetWindow->Init([this] { AfterMeetAccept(); }, Prefs().GetBool(Keys::MeetAccepted));
    _meetWindow->Show();
}

// With an orientation already stored, the second services run in the boot scene. Otherwise the
// boot pauses at the form until its chooser calls ContinueLoading.
void MainSettings::AfterMeetAccept() {
    if (SettingsPrefs::HasIsOrientationDone()) {
        StartRoutine(SecondServicesInitialization());
    } else {
        _orientationForm->SetActive(true);
    }
}

Routine MainSettings::LoadingAfterOrientationChange() {
    co_await RealSeconds(kDelayBetweenInitializations);
    co_await engine::NextFrame();
    // Which scene comes next depends on a remote value.
    co_await _firstServices;
    // The flag is read for the choice of routine before LoadNewPlayersScene can set it. Only a
    // player who had already entered the first run gets the extra consent check.
    LoadNewPlayersScene(HasEnteredFirstRun() ? CheckConsentAndSecondServicesInitialization()
                                             : SecondServicesInitialization());
}

// An empty routine is passed when the services have already run. A player who has entered the
// first run goes to the start scene; for others the remote value decides between the comics and
// the first level.
void MainSettings::LoadNewPlayersScene(Routine services) {
    if (HasEnteredFirstRun()) {
        StartGame::LoadStart(std::move(services));
    } else if (RSController::RSGetRemoteBool(RemoteKeysContainer::isDefaultComix)) {
        StartGame::LoadFirstComics(std::move(services));
    } else {
        // Stored before the load, so a player who quits during the first level counts as having
        // entered the first run at the next start.
        Prefs().SetInt(Keys::IsShowComix, 1);
        StartGame::LoadFirstGameAndStart(std::move(services));
    }
}

Routine MainSettings::FirstServicesInitialization() {
    if (SettingsPrefs::HasIsOrientationDone()) {
        Extentions::SetOrientation();
        co_await RealSeconds(2 * kDelayBetweenInitializations);
    }
    // Comes before the second services, which look for an active tutorial in FullDataUpdate and
    // later disable or start it through this same bootstrap.
    _tutorialBootstrap.Initialize();
    // The call is not awaited. The frame and the half second after it are the only time that the
    // first services themselves hold others back for the fetch.
    RSController::RemoteFetchDataProcess();
    co_await engine::NextFrame();
    co_await RealSeconds(kDelayBetweenInitializations);
}

Routine MainSettings::SecondServicesInitialization() {
    // A quick player confirms the consent window before the first services are through.
    co_await _firstServices;
    _loadingIco->SetActive(true);
    // Keeps the boot scene's loading screen from fading out just before the router needs it.
    LoadScreenLink::ShowCommand(true);
    co_await EndOfFrame();

    // First of the data steps, because it stores the defaults and sets the location, skin and time
    // bonuses that later steps build on.
    boot::FullDataUpdate(_defaultSkin);
    _topBar.Instantiate(*_persistent);
    co_await EndOfFrame();

    AudioSystem::Initialize();
    AudioSystemExtension::InitializeGameAudio();
    _backMusic->Play();
    co_await EndOfFrame();

    ContextHUB<PopUpController>::Add(std::make_shared<PopUpController>());
    App::resetTasksKoef = RSController::RSGetRemoteFloat(RemoteKeysContainer::resetTasksKoef);
    // Asked once, before the map data is loaded, and kept, so that the boosters, the tutorial and
    // the skins below all act on the same answer.
    const bool isUpgrade = MapsDataBase::IsUpgradeApp();
    co_await EndOfFrame();

    // The task goal, the repair of the stored place and the recount of completed tasks all need
    // the maps, so none of them may move above this line.
    co_await MapsDataBase::LoadDataAsync();
    ProgressReset::FinishCutShortReset();
    // Needs both the factor read earlier and the largest task count of the loaded maps.
    App::goalResetTasks = boot::GoalResetTasks(App::resetTasksKoef, MapsDataBase::GetMaxTaskCount());
    co_await EndOfFrame();

    boot::LoadBoosters(isUpgrade);
    // Has to come before StartTutorial, so that an upgrading player is not taken through it.
    if (isUpgrade) _tutorialBootstrap.DisableTutorial();
    co_await EndOfFrame();

    _tutorialBootstrap.StartTutorial();
    if (Prefs().GetBool(Keys::MeetAccepted)) boot::StartAds(_adUnits);
    platform::Review::Request();
    // Follows StartTutorial, because the selection of the level asks whether the tutorial is
    // active and lets it take precedence.
    boot::LoadSkinsAndLocationData();
    ProgressReset::FinishCutShortRefresh();
    DailyTasks::Initialize();
    co_await EndOfFrame();

    boot::ConvertLegacySkins(isUpgrade);
    co_await EndOfFrame();

    Stars::LoadData();
    MapsDataBase::RecountCompletedTasks();
    RouletteController::GetBonusInfo();
    co_await EndOfFrame();

    boot::ResetNotifications();
    GPGS_Controller::Login();
    GameDifficulty::Initialize();
    co_await EndOfFrame();

    ApplicationController::overlayCanvas->Require<UIOverlayCanvas>().InitContexts();
    co_await EndOfFrame();

    LoadNextScene();
}

// Runs inside a scene load, so the LoadNextScene at the end of the services returns early and the
// wait for consent can still follow.
Routine MainSettings::CheckConsentAndSecondServicesInitialization() {
    co_await SecondServicesInitialization();
    if (GameADS::isCanShowConsent()) co_await SceneTransition::WaitForConsent();
}

void MainSettings::LoadNextScene() {
    const bool isFirstGame = boot::IsFirstGame();
    // Worked out before any booster is given, since the gift can change the answer. A first-game
    // player who has already chosen a booster is not brand new: no gift, and the start scene
    // instead of the comics or first level.
    const bool isBrandNew = isFirstGame && boot::IsBrandNewPlayer();
    if (isFirstGame) {
        Extentions::SetTotalCompletedTasksCount(0);
        boot::SkipLegacyConversions();
    } else {
        BoostersController::MigrateReturningPlayer();
        boot::SkipTutorial();
    }
    // Stands before the early return below, so that a player whose services run inside a load gets
    // the boosters too.
    if (isBrandNew) boot::GiveStartingBoosters();

    // When the services ran inside a load, that load knows where to go.
    if (StartGame::IsLoading()) return;
    if (isBrandNew) {
        // The services are already done at this point, hence the empty routine.
        LoadNewPlayersScene({});
    } else {
        StartGame::LoadStart();
    }
}

}  // namespace nebrix
