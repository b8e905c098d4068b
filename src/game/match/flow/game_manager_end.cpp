/*
 * Ends a match, as a loss or a win, and starts the next one. GameOver and Winner both leave unless
 * the match is running and set the phase first, so whichever comes first decides the result. Both
 * lead to StopGameReaction, which books tasks and kills, freezes the time, hides the match's HUD,
 * hands over to the mode, then reports and emits gameEnd. Its order matters: totals are stored
 * before the achievements read them. ReplyGame leads on from there: it may show an ad, resets the
 * unfinished tasks and runs Replay behind the load screen.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/extensions/locations_extension.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/state/local_information.h"
#include "game/economy/energy/game_energy.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/match_reports.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/preferences.h"

// The end of a match, and its replay.
namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr engine::Color kLostColor{1, 0, 0, 1};
constexpr engine::Color kWonColor{0, 1, 0, 1};
constexpr int kRewardFormChild = 2;

// An empty reference is skipped, so HideActionUI can list parts that the current match lacks.
void Hide(const engine::Ref<engine::Node>& node) {
    if (node) node->SetActive(false);
}

template <class Component>
void Hide(const engine::Ref<Component>& component) {
    if (component) component->node().SetActive(false);
}

/// The stars of this match, and whatever they open.
void BookProgress() {
    // The tasks are completed first, so that the checks below can count the stars they brought.
    if (!LevelSelection::TutorialOnItsLocation()) MapsDataBase::CompleteCurrentTasks();
    MapsDataBase::CheckStarsForNextMaps();
    App::skinsData().CheckStarsToUnlockSkins();
    BoostersController::UnlockBoosters();
    // From here on HoleSpawner no longer puts the player on the first point, and ObjScore respawns
    // food after the usual range of delays.
    UserStatsPrefs::SetIsFirstGame(false);
}

// Adds this match's kills to the stored total: 120 stored and 7 now give 127. A second call in the
// same match would count them twice.
void BookKills() {
    constexpr std::string_view key = PlayerPrefsController::TotalKillsCount;
    platform::Prefs().SetInt(key, platform::Prefs().GetInt(key) + Match::enemiesKills.at(Match::player));
}

}  // namespace

// A tie needs every score in the table to equal the player's: 5, 5, 5 is one, while 5, 5, 3 is
// not, even if the player shares the lead. The player must be in the table, or at() throws.
void GameManager::CheckEndGameTie(const ScoreTable& table) {
    const int players = table.at(Match::player);
    App::isTie = std::ranges::all_of(table, [&](const auto& entry) { return entry.second == players; });
}

void GameManager::ReplyGame() {
    const bool isAdDue = !LevelSelection::TutorialOnItsLocation() && !App::isDzen &&
                         RSController::RSGetRemoteInt(RemoteKeysContainer::interMode) == 0;
    // The rate-us score is reset only if an ad was really shown; when none is due, the request is
    // not even made.
    if (isAdDue && GameADS::TryShowInterstitial()) RateUsController::SetRateUsScore(0);
    MapsDataBase::ResetUncompletedTasksProgress();
    App::isLargeLocation = LocationsExtension::IsLargeLocation(App::currentLocation);
    StartRoutine(Replay());
    gameRetry.Emit();
}

void GameManager::GameOver() {
    if (!isRunning()) return;
    _phase = Phase::Over;
    App::isWin = false;
    RateUsController::SetRateUsScore(0);
    if (GameEnergy::HaveToLoseEnergyOnThisLevel()) GameEnergy::LoseEnergy();
    using enum GameModeTypes;
    if (const GameModeTypes mode = CurrentMode()->type(); mode == Classic || mode == DeathMatch || mode == Solo) {
        ShowRewardForm();
    }
    StopGameReaction(AudioSystem::action().lose);
    // Comes after StopGameReaction, whose BookProgress first completes the tasks that were met.
    MapsDataBase::ResetUncompletedTasksProgress();
    GameControllerInstance::SetPlayerColor(kLostColor);
}

void GameManager::Winner() {
    if (!isRunning()) return;
    _phase = Phase::Over;
    // Whatever goes wrong in the booking, the player is not left in a match that has ended.
    try {
        BookWin();
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("GameManager.Winner : {}", error.what());
        // StopGameReaction sets _isStopped as its first act. If the error came before it, the
        // match is stopped here; if it came from inside, a second run is avoided, since that could
        // book the kills twice.
        if (!_isStopped) StopGameReaction(AudioSystem::action().win);
    }
}

void GameManager::BookWin() {
    const bool isTutorial = LevelSelection::TutorialOnItsLocation() != nullptr;
    App::isWin = true;
    Extentions::DoVibration(App::settingsContainer().vibroWinLevel);
    // Raised before UpdateWinAchievements, which sends the stored count to the leaderboard.
    Extentions::SetWinsCount(Extentions::WinsCount() + 1);
    constexpr std::string_view bestKey = PlayerPrefsController::SuperBestScores;
    const int score = Match::scores.at(Match::player);
    if (score > platform::Prefs().GetInt(bestKey)) platform::Prefs().SetInt(bestKey, score);

    GameControllerInstance::SetPlayerColor(kWonColor);
    PlayWinParticles();
    StopGameReaction(AudioSystem::action().win);
    if (!isTutorial) MapsDataBase::ResetUncompletedTasksProgress();
    ActionAchievements::UpdateWinAchievements();
}

void GameManager::StopGameReaction(const Sound& sound) {
    // Set before any step that may throw, because Winner reads it to tell whether the stop has
    // begun.
    _isStopped = true;
    // Mode and parameters are held here so that they can be put back after OnStopGameReaction.
    const auto mode = CurrentMode();
    const BaseGameModeParameters* parameters = controller().modeParameters;
    BookProgress();
    // Has to precede UpdateKillsAchievements, which reads the total back from the preferences.
    BookKills();
    if (mode->isHaveStoryTasks()) Match::gameTaskController->CheckAfterMatch();
    ActionAchievements::UpdateKillsAchievements();

    // Scaled time stands still from here; motions marked Unscaled, such as a booster's flight to
    // the counter, still finish.
    engine::Time::SetScale(0);
    HideActionUI();
    mode->OnStopGameReaction(*this);
    // The after-game screen may have applied a mode to read its name; what follows reports on the one just played.
    controller().modeHandler = mode;
    controller().modeParameters = parameters;
    if (!App::isDzen) AudioSystem::Play(sound);
    AudioSystemExtension::TurnOffActionVolume();
    AudioSystemExtension::TurnOffActionMusicVolume();

    if (_isNeedCheckForOpenNextLevel && LevelDataExtension::IsFirstTaskComplete(MapsDataBase::GetCurrentLevel())) {
        nextLevelOpened.Emit();
    }
    ActionAnalytics::SendOnStopGameAnalytics(controller(), false);
    // Emitted last, so listeners find the bookings done and the played mode back in the
    // controller.
    gameEnd.Emit();
}

void GameManager::ShowRewardForm() {
    // The form is the child at index 2, so at least three children are needed. Without a loaded
    // rewarded ad the form is not offered.
    if (!GameADS::IsLoadRewarded() || Match::gameOver->childCount() <= kRewardFormChild) return;
    Match::rewardForm = Match::gameOver->child(kRewardFormChild);
    Match::rewardForm->SetActive(true);
    ListenForAddTime();
}

void GameManager::PlayWinParticles() {
    if (controller().modeParameters->hasWinConfetti()) {
        KeepForThisMatch(App::prefabs().winConfetti.Instantiate(*App::uiCanvas));
    }
}

void GameManager::HideActionUI() {
    Hide(Match::royalBattleText);
    Hide(Match::nextKickText);
    Hide(Match::shieldTimer);
    Hide(Match::lastTime);
    Hide(Match::activeTaskUI);
    Hide(Match::percentGO);
    Hide(Match::superBoosterCurrent);
    Hide(Match::pvpEffect);
    Hide(Match::scoresParent);
    Hide(Match::addScoreParentGO);
    Hide(Match::UIbackButton);
    Hide(Match::UIreloadButton);
    Match::pvpPointsBar->Inactivate();
    Match::levelProgressBarController->Inactivate();
    if (Match::abilityActivationUI) Match::abilityActivationUI->ResetView();
    if (Match::actionTimer) {
        Match::actionTimer->StopTimer();
        Match::actionTimer->Hide();
    }
}

engine::Routine GameManager::Replay() {
    // The broadcasts wait for the load screen command, so the change of level starts only once
    // that has finished.
    co_await LoadScreenLink::ShowCommand(true);
    Messenger::Broadcast(GameEvents::ToNextLevelOnCurrentScene);
    Messenger::Broadcast(GameEvents::CloseExitForm);
}

}  // namespace nebrix
