/*
 * Runs a match for one stage. Progress and outcome live in a single StageResult, which AddProgress
 * and OnWin change, the task widget mirrors, and OnStopGameReaction hands to the results screen.
 * An end runs directly or through EndAfterDelay, and takes effect only while the match is running.
 * InitMainObjects has to come before any counting, because it creates the widget that AddProgress
 * updates.
 */
#include "game/events/stages/stage_event_handler.h"

#include "engine/base/text_format.h"
#include "engine/base/time.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/events/stages/event_task_ui.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr float DELAY_BEFORE_AFTERGAME_FORM = 2;

}  // namespace

// The stage index is copied once. OnWin moves the stored current stage on, while goal(), the
// results and the analytics tag must still mean the stage that was played. The index must belong
// to a real stage, so currentStage() may not be STAGES_COUNT here.
StageEventHandler::StageEventHandler(const StageEventParameters& parameters, int startProgress)
    : EventModeHandler(parameters),
      _stageParameters(parameters),
      _result{.stageIndex = parameters.progress().currentStage(),
              .previousProgress = startProgress,
              .progress = startProgress} {}

void StageEventHandler::InitMainObjects(GameManager&) {
    _taskUI = _stageParameters.actionTaskUI.Instantiate(*Match::mainCanvas);
    _taskUI->Init(_stageParameters.stage(stageIndex()), _result.progress);
    _startTime = engine::Time::now();
}

void StageEventHandler::OnStopGameReaction(GameManager&) {
    _taskUI->node().SetActive(false);
    if (_result.isWon) App::prefabs().winConfetti.Instantiate(*App::uiCanvas);
    Match::gameOver->Require<StageAfterGameUI>().Show(_stageParameters, _result);
    MoveCoinsBesideResults();
    TryShowInterstitialDelayed();
}

void StageEventHandler::ForceCompleteStage() {
    // Before InitMainObjects there is no widget, and AddProgress uses it without a check.
    if (!IsMatchRunning() || !_taskUI) return;
    // Adds just what is missing: 6 when 4 of 10 are done.
    AddProgress(goal() - _result.progress);
    OnWin();
}

int StageEventHandler::goal() const {
    return _stageParameters.stage(stageIndex()).goal;
}

bool StageEventHandler::AddProgress(int amount) {
    // After the goal is reached further steps are refused, so true is returned once at most. The
    // deciding step is not cut down: 9 of 10 plus 3 is kept as 12.
    if (_result.progress >= goal() || !IsMatchRunning()) return false;
    _result.progress += amount;
    _taskUI->SetProgress(_result.progress);
    return _result.progress >= goal();
}

void StageEventHandler::OnWin() {
    if (!IsMatchRunning()) return;
    // Set before the broadcast, because OnStopGameReaction reads it to choose the confetti and the
    // looks of the results.
    _result.isWon = true;
    _stageParameters.progress().WinStage();
    Messenger::Broadcast(GameEvents::Winner);
    stageCompleted.Emit();
}

void StageEventHandler::OnLose() {
    if (!IsMatchRunning()) return;
    App::isTie = false;
    Messenger::Broadcast(GameEvents::GameOver);
}

void StageEventHandler::EndAfterDelay(void (StageEventHandler::*end)()) {
    // The widget goes with the scene, and takes the wait along.
    engine::Runner::StartFor(*_taskUI, EndLater(end));
}

std::string StageEventHandler::StageTag(std::string_view suffix) const {
    return engine::Format("{0}_Stage-{1}_{2}", type(), stageIndex(), suffix);
}

void StageEventHandler::SendTimeAnalytics(const std::string& eventName) const {
    // The cast drops the fraction, so 61.9 seconds are sent as 61.
    BaseAnalyticsController::SendCustom(eventName,
                                        {{StageTag("Time"), static_cast<int>(engine::Time::now() - _startTime)}});
}

engine::Routine StageEventHandler::EndLater(void (StageEventHandler::*end)()) {
    // The wait runs on the widget and not on this object. Without a share of its own the routine
    // could resume after the handler is gone.
    const auto keepAlive = shared_from_this();
    co_await engine::RealSeconds(DELAY_BEFORE_AFTERGAME_FORM);
    // Another end may have run during the wait, or a scene change may have begun, so the state is
    // checked again. Of two waiting ends, the later one stops here once the match is over.
    if (!IsMatchRunning() || StartGame::IsLoading()) co_return;
    // A pause form left open would restart time under the results.
    Messenger::Broadcast(GameEvents::CloseExitForm);
    (this->*end)();
}

}  // namespace nebrix
