/*
 * Brings a match to its starting state, both when the scene loads and when it restarts in place.
 * On loading, AwakeActor fills the shared match state and StartActor remembers the camera and the
 * HUD position. On a restart, ResetActor removes the old match's objects and fills that state
 * again, and PostResetActor puts the remembered values back. Both paths share ResetMatchState and
 * RotateLocation.
 */
#include "game/match/reset/set_start_params.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/game_action_ui.h"
#include "game/hud/joystick_canvas.h"
#include "game/hud/pause/back_button.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/progression/locations.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "game/ui/tutorial/first_tutorial_handler.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

/// Under this remote setting an advertisement comes before every match instead of before a replay.
void TryShowOpeningInterstitial() {
    // The rating score is cleared only if an advertisement was really shown. Under another setting
    // none is even tried.
    if (RSController::RSGetRemoteInt(RemoteKeysContainer::interMode) == 1 && GameADS::TryShowInterstitial()) {
        RateUsController::SetRateUsScore(0);
    }
}

/// It is switched off at once, since the tables that it reads are about to be cleared.
void Remove(const engine::Ref<engine::Node>& node) {
    // An object that this match never made is skipped.
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
}

// Removes the whole node that carries the component, not just the component.
template <class Component>
void Remove(const engine::Ref<Component>& component) {
    if (component) Remove(engine::Ref(component->node()));
}

}  // namespace

ENGINE_COMPONENT(SetStartParams);

void SetStartParams::Describe(engine::Fields& fields) {
    fields.Required("spawnPoints", _spawnPoints);
    fields.Required("addScoreParentGO", _addScoreParentGO);
    fields.Required("locationGO", _locationGO);
    fields.Required("rotationsVariants", _rotationsVariants);
}

// Has to come before AwakeActor, which already reads both references while publishing them.
void SetStartParams::Initialize(GameActionUI& actionUI, JoystickCanvas& joystickCanvas) {
    _actionUI = actionUI;
    _joystickCanvas = joystickCanvas;
}

// The list of spawn points is shared state that may still hold those of an earlier scene, so it is
// emptied first. It must be filled before ResetMatchState, which enables each point in it.
void SetStartParams::AwakeActor() {
    TryShowOpeningInterstitial();
    Match::spawnPoints.clear();
    for (engine::Node* point : _spawnPoints->children()) Match::spawnPoints.emplace_back(point->Add<SpawnPoint>());
    ResetMatchState();
    RotateLocation();
}

void SetStartParams::StartActor() {
    StartRoutine(RememberStartValues());
}

// The old objects are found through the references in Match, so they are removed before
// ResetMatchState clears those. The spawn points are not collected again, since the scene stays
// loaded.
void SetStartParams::ResetActor() {
    TryShowOpeningInterstitial();
    ClearOldObjects();
    BoostersController::ResetActiveSkinBoosts();
    ResetMatchState();
    _addScoreParentGO->SetActive(true);
    _actionUI->additionalBoostersCounter->SetText("x 0");
}

// Relies on StartActor's routine having stored its values, and on ResetActor having published
// additionalZints again.
void SetStartParams::PostResetActor() {
    RotateLocation();
    node().Require<engine::Camera>().SetFieldOfView(_startFieldOfView);
    node().SetPosition(_startCameraPosition);
    for (engine::Node* child : Match::additionalZints->children()) child->SetActive(true);
    engine::RectTransform::Of(*Match::additionalZints).SetAnchoredPosition(_additionalZintsStartPosition);
}

// The references are published last, because a later Match::Reset could drop them. The same steps
// serve the first match and each restart.
void SetStartParams::ResetMatchState() {
    GameControllerInstance::Reset();
    Match::Reset();
    CurrentMode()->Reset();
    GameControllerInstance::Init(node().Require<engine::Camera>());
    App::backButtonStatus = SystemButtonStatus::Game;
    SpawnPointExtensions::SetEnableState(Match::spawnPoints, true);
    PublishReferences();
}

// Gives the rest of the match one place to find the scene's HUD, joystick and location. The
// camera's node must also carry the GameTaskController.
void SetStartParams::PublishReferences() {
    Match::mainCanvas = _actionUI->mainCanvas->node();
    Match::UIbackButton = _actionUI->pauseButton->node();
    Match::UIreloadButton = _actionUI->reloadbutton;
    Match::levelProgressBarController = _actionUI->progressBar;
    Match::additionalZints = _actionUI->additionalZints;
    Match::joystick = _joystickCanvas->joystick;
    Match::addScoreParentGO = _addScoreParentGO;
    Match::locationGO = _locationGO;
    Match::gameTaskController = node().Require<GameTaskController>();
}

// The picked angle replaces the present rotation instead of adding to it, so turns do not pile up
// over restarts. The first tutorial and the three named locations keep the rotation they have.
void SetStartParams::RotateLocation() {
    if (FirstTutorialHandler::isSelected()) return;
    using enum Locations;
    if (const Locations it = App::gameController->location; it == House || it == City || it == Candy) return;
    _locationGO->SetRotation(
        engine::AngleAxis(static_cast<float>(engine::Dice().Pick(_rotationsVariants)), engine::kUp));
}

void SetStartParams::ClearOldObjects() {
    // A braced list needs elements of one type, so references of other types are removed
    // separately below.
    for (const auto& view : {Match::startTimer, Match::gameOver, Match::scoresParent, Match::percentGO, Match::lastTime,
                             Match::shieldTimer, Match::additionalTime, Match::lastChance}) {
        Remove(view);
    }
    Remove(Match::nextKickText);
    Remove(Match::royalBattleText);
    Remove(Match::player);
    // The exchange empties the shared list first, so the loop walks a copy of its own and code
    // that runs during the removal finds no bots.
    for (const auto& bot : std::exchange(Match::enemies, {})) Remove(bot);
    // Only the children go. The parent belongs to the scene and is switched on again in
    // ResetActor.
    _addScoreParentGO->DestroyChildren();
}

// Waits for the end of the frame, so that the values are taken after the start code of that frame.
// It runs once for the scene, and each restart returns to these values.
engine::Routine SetStartParams::RememberStartValues() {
    co_await engine::EndOfFrame();
    _additionalZintsStartPosition = engine::RectTransform::Of(*Match::additionalZints).anchoredPosition();
    _startFieldOfView = node().Require<engine::Camera>().fieldOfView();
    _startCameraPosition = node().position();
}

}  // namespace nebrix
