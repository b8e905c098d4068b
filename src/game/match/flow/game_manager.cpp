/*
 * Prepares a match on a location scene and offers the tools with which a mode builds it.
 * StartActor adds the listeners and the versus bar and then calls Init; a replay goes through
 * ResetActor and PostResetActor, which calls Init again. Init creates the player, lets the current
 * mode build its part through the methods here, and then marks the match as running. Widgets are
 * published through LocalInformation, and those given to KeepForThisMatch are destroyed by the
 * next reset. ConnectCamera has to come before StartActor, because Init uses the camera.
 */
#include "game/match/flow/game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/context_hub.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/local_information.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/hud/scores/pvp_points_bar_controller.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/enemies_skins.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/shield_timer_view.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/ui/settings/settings_prefs.h"
#include "game/ui/tutorial/tutorial_controller.h"

// The set-up of a match. Its end is in game_manager_end.cpp.
namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

engine::Node& Show(const engine::Template<>& view) {
    return view.Instantiate(*Match::mainCanvas);
}

// Turns the action channels off and the pause channels on, since Init leaves the match waiting for
// the opening tap.
void SetAudioForFrozenMatch() {
    AudioSystemExtension::TurnOffActionVolume();
    AudioSystemExtension::TurnOffActionMusicVolume();
    AudioSystemExtension::TurnOnPauseActionVolume();
    AudioSystemExtension::TurnOnPauseMusicVolume();
}

}  // namespace

ENGINE_COMPONENT(GameManager);

void GameManager::ConnectCamera(engine::Camera& camera) {
    _mainCamera = camera;
}

void GameManager::AwakeActor() {
    Extentions::FadeMusic();
    OpenedContentStack::ResetStack();
}

void GameManager::StartActor() {
    Messenger::AddListener(GameEvents::MusicStatus, this, &GameManager::PlayBackMusic);
    Messenger::AddListener(GameEvents::StartTimer, this, &GameManager::DoStartTimer);
    Messenger::AddListener(GameEvents::GameOver, this, &GameManager::GameOver);
    Messenger::AddListener(GameEvents::Winner, this, &GameManager::Winner);
    // Created here and not in Init, so a reset reuses the same bar. It starts hidden, and either
    // ActivateProgressBar or a change of scores brings it up.
    Match::pvpPointsBar = Show(App::prefabs().pvpPointsBarExample).Require<PvpPointsBarController>();
    Match::pvpPointsBar->Inactivate();
    Init();
}

void GameManager::ResetActor() {
    _phase = Phase::Idle;
    // Ends the pending respawns and the kick timer, which would otherwise run on into the next
    // match.
    StopAllRoutines();
    // The exchange empties the member before the first Destroy, so the loop walks a list of its
    // own. Objects that are already gone read as null and are skipped.
    for (const auto& object : std::exchange(_tempObjects, {})) {
        if (object) object->Destroy();
    }
    Extentions::FadeMusic();
}

void GameManager::PostResetActor() {
    // Keeps the match silent until GameControllerInstance::PlayBackMusic restores the volume.
    GameControllerInstance::FadeBackMusic(false);
    Init();
    ActivateProgressBar();
    Match::UIbackButton->SetActive(true);
}

GameController& GameManager::controller() const {
    return *App::gameController;
}

void GameManager::CreateEnemies(int count) {
    _spawner.CreateEnemies(count, EnemiesSkins(App::skinsData()).GetSkinsForRegularEnemies());
}

void GameManager::CreateBoss(int count, const engine::Template<>& skin) {
    // Passes a list of one model, so the whole count is created from the same skin.
    _spawner.CreateEnemies(count, {&skin, 1});
}

void GameManager::InitContestTasks(bool isTargetImmortalToEnemies) {
    // Clears the earlier targets first, so that a slot whose new task names no rival does not keep
    // an old one.
    InGameTaskData::ResetContestTargets();
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        const TaskGoal& task = MapsDataBase::GetTask(slot);
        // Only these two kinds of task have a rival; its name is found through an index into
        // enemiesName, and the bot is then registered under the task's slot.
        if (task.taskType != TaskType::MoreKillsThanBotX && task.taskType != TaskType::MorePointsThanBotX) continue;
        const auto& names = App::settingsContainer().enemiesName;
        Enemy& rival = _spawner.GetEnemyTargetWithName(names.at(static_cast<size_t>(task.enemyNameIndex)));
        rival.isStartImmortal = isTargetImmortalToEnemies;
        InGameTaskData::AddContestTarget(slot, rival);
    }
}

void GameManager::InitActiveTask() {
    // A reset destroys the view and so empties this reference, which lets the next match create
    // its own; a repeated call within a match does nothing.
    if (App::isDzen || Match::activeTaskUI) return;
    Match::activeTaskUI = Show(App::prefabs().activeTaskUI).Require<ActiveTaskUI>();
    KeepForThisMatch(Match::activeTaskUI->node());
}

engine::Node& GameManager::CreateTutorialActiveTasks(const engine::Template<>& view) {
    engine::Node& tasks = Show(view);
    KeepForThisMatch(tasks);
    return tasks;
}

void GameManager::KeepForThisMatch(engine::Node& object) {
    _tempObjects.emplace_back(object);
}

void GameManager::InitNextKickObject() {
    Match::nextKickText = Show(App::prefabs().kickText).Require<engine::Label>();
}

void GameManager::InitRoyalBattleText() {
    Match::royalBattleText = Show(App::prefabs().royalBattleText).Require<engine::Label>();
}

void GameManager::InitScoresParentObject() {
    Match::scoresParent = Show(App::prefabs().scoresExample);
}

void GameManager::InitPercentObject() {
    Match::percentGO = Show(App::prefabs().percentGo);
    // The parts are found by the names of the child nodes, so the prefab must keep "Fill" and
    // "Text".
    Match::percentFiller = engine::Ref(Match::percentGO->Find("Fill"))->Require<engine::Image>();
    Match::percentText = engine::Ref(Match::percentGO->Find("Text"))->Require<engine::Label>();
}

void GameManager::InitLastTimeObject() {
    Match::lastTime = Show(App::prefabs().timeLastExample);
}

void GameManager::InitTimeObject() {
    Match::actionTimer = Show(App::prefabs().timerExample).Require<ActionTimerUI>();
    Match::actionTimer->Init(*this);
    KeepForThisMatch(Match::actionTimer->node());
}

void GameManager::CreateShieldTimer() {
    Match::shieldTimer = Show(App::prefabs().shieldTimer);
    Match::shieldTimer->Require<ShieldTimerView>().Init();
}

void GameManager::HideLevelProgressBar() {
    // Scaled to nothing instead of being deactivated, so the bar's node stays active.
    Match::levelProgressBarController->node().SetLocalScale(engine::Vec3(0));
}

void GameManager::StartWaitingKickTimer(float seconds) {
    StartRoutine(GameControllerInstance::WaitKick(seconds));
}

void GameManager::RespawnLater(IEatable& hole) {
    StartRoutine(GameControllerInstance::WaitRespawnEnemy(hole));
}

void GameManager::ListenForRespawn(bool listen) {
    // Removing first keeps a repeated call from registering the handler twice. It also makes the
    // call with false harmless when nothing was registered, as in Init.
    Messenger::TryRemoveListener(GameEvents::RespawnPlayer, this, &GameManager::RespawnPlayer);
    if (listen) Messenger::AddListener(GameEvents::RespawnPlayer, this, &GameManager::RespawnPlayer);
}

void GameManager::EndGameElimination() {
    CurrentMode()->OnTimerEnd(*this);
}

bool GameManager::IsNeedAdditionalTime() const {
    // Holds until CreateAdditionalTimer has put its object here.
    return !Match::additionalTime;
}

void GameManager::CreateAdditionalTimer() {
    Match::additionalTime = Show(App::prefabs().additionalTime);
    ListenForAddTime();
}

void GameManager::Init() {
    AudioSystem::Play(AudioSystem::action().startLevel);
    // The static functions of GameControllerInstance reach the manager through this pointer, for
    // example to keep the respawn timer for the match.
    Match::gameManagerComp = this;
    App::isTie = false;
    ListenForRespawn(false);
    _spawner.enemyName = App::settingsContainer().enemiesName;

    // The player's point is taken only for as long as the bots choose theirs.
    SpawnPoint& playerPoint = _spawner.CreatePlayer(*_mainCamera);
    if (_mainCamera->node().childCount() > 0) _mainCamera->node().child(0).SetActive(true);
    CurrentMode()->InitMainObjects(*this);
    InitGameOverObject();
    Match::startTimer = Show(App::prefabs().startTimer);
    if (auto* tutorial = ContextHUB<TutorialController>::TryGet()) tutorial->OnMainObjectsInitialized();
    playerPoint.isEnable = true;

    // Set after the player, the mode's objects and the game-over object exist, so isRunning does
    // not report a half-built match.
    _phase = Phase::Running;
    _isStopped = false;
    SetAudioForFrozenMatch();
    Extentions::DoVibration(App::settingsContainer().vibroStartLevel);
    // Noted before play begins, so that the end of the match can tell a first completion of the
    // task from a repeat.
    _isNeedCheckForOpenNextLevel = !LevelSelection::TutorialOnItsLocation() &&
                                   !LevelDataExtension::IsFirstTaskComplete(MapsDataBase::GetCurrentLevel());
    // Emitted last, so that listeners find the set-up finished.
    gameInited.Emit();
}

void GameManager::InitGameOverObject() {
    Match::gameOver = CurrentMode()->CreateGameOverObject(*this, *_mainCamera);
    Match::gameOver->SetSiblingIndex(1);
}

void GameManager::ActivateProgressBar() {
    // The two bars exclude each other, and both are set explicitly because the choice must hold
    // whatever the match before left active.
    if (CurrentMode()->isNeedPvpLevelBar()) {
        Match::pvpPointsBar->Activate();
        Match::levelProgressBarController->Inactivate();
    } else {
        Match::pvpPointsBar->Inactivate();
        Match::levelProgressBarController->Activate();
    }
}

void GameManager::DoStartTimer() {
    // The cast gives null for a mode without a round time, and the event is then ignored.
    // Otherwise InitTimeObject must come first, as it creates the clock that is started below.
    const auto* timed = dynamic_cast<const IHaveRoundTime*>(controller().modeParameters);
    if (!timed) return;
    InitTimeObject();
    HideLevelProgressBar();
    Match::actionTimer->StartTimer(timed->getRoundTime());
}

void GameManager::PlayBackMusic() {
    // Looks for the source on the manager's own node, whereas GameControllerInstance takes its
    // music from the camera's node.
    if (auto* music = node().Get<engine::AudioSource>()) music->SetEnabled(SettingsPrefs::LoadIsMusicEnable());
}

void GameManager::RespawnPlayer() {
    GameControllerInstance::DoRespawnPlayer();
}

void GameManager::ListenForAddTime() {
    ActionTimerUI* clock = Match::actionTimer.get();
    // Without a clock there is nothing to extend, so InitTimeObject must have run before
    // CreateAdditionalTimer for ADD_TIME to have an effect.
    if (!clock) return;
    // Leaves one registration for this clock, so that a single ADD_TIME is not counted twice.
    Messenger::TryRemoveListener(GameEventsBoosters::ADD_TIME, clock, &ActionTimerUI::AddTime);
    Messenger::AddListener(GameEventsBoosters::ADD_TIME, clock, &ActionTimerUI::AddTime);
}

}  // namespace nebrix
